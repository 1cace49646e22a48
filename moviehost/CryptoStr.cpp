/*
 * Reveals the scrambled text constants and defines them. Each ScrambledText below stores only the
 * XORed bytes of its literal, and the exported CryptoStr values are views into those objects,
 * whose static storage keeps the views valid for the whole run.
 */
#include "CryptoStr.h"

int CryptoStr::Reveal(char* buf, int cap) const {
  // Tested first: cap - 1 would overflow for the most negative cap.
  if (cap <= 0) return 0;
  int i = 0;
  // Stops at the text's end or at cap - 1, which leaves room for the NUL. With cap 4 and six
  // stored bytes, three are revealed and buf[3] gets the NUL.
  for (; i < static_cast<int>(bytes_.size()) && i < cap - 1; ++i)
    buf[i] = static_cast<char>(bytes_[i] ^ key_);
  buf[i] = '\0';
  return i;
}

namespace {

constexpr std::uint8_t TextKey = 0xA7;

constexpr ScrambledText Board("vZolm", TextKey);
constexpr ScrambledText Score("vSC", TextKey);
constexpr ScrambledText Level("vLevel", TextKey);
constexpr ScrambledText AutoSave("vAS", TextKey);
constexpr ScrambledText Animation("vBAnim", TextKey);
constexpr ScrambledText Sound("vSound", TextKey);
constexpr ScrambledText LowQuality("vLQ", TextKey);
constexpr ScrambledText Volume("vVolume", TextKey);
constexpr ScrambledText Colour("vDColor", TextKey);
constexpr ScrambledText Names("vNS", TextKey);
constexpr ScrambledText TopTable("vTS", TextKey);
constexpr ScrambledText MainTimeline("_root", TextKey);

}  // namespace

constexpr std::array<CryptoStr, 11> SavedVariableNames = {
    Board.Text(),      Score.Text(),  Level.Text(),  AutoSave.Text(), Animation.Text(), Sound.Text(),
    LowQuality.Text(), Volume.Text(), Colour.Text(), Names.Text(),    TopTable.Text()};

constexpr CryptoStr LabelCallTarget = MainTimeline.Text();
