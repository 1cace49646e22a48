/*
 * Tests ScrambledText, built at compile time from text plus a key byte and stored scrambled.
 * Reveal copies the plain text into a caller buffer bounded by a cap. The host's scrambled
 * constants, the saved-variable names and the label target, must reveal to the expected words
 * while their stored bytes do not contain those words.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "CryptoStr.h"
#include "SaveFile.h"

namespace {

// Built as a constexpr, so scrambling happens at compile time.
constexpr ScrambledText Sample("Zolm", 0x5C);

struct RevealCase {
  int cap;
  int revealed;
};

class CryptoStrRevealTest : public testing::TestWithParam<RevealCase> {};

// The buffer is prefilled with '#' to expose stray writes. The cap counts the closing NUL, so cap
// 4 yields "Zol" plus NUL and returns 3. A cap of zero or less, even INT_MIN, writes nothing and
// returns 0.
TEST_P(CryptoStrRevealTest, WritesAtMostCapBytesWithTheNul) {
  const RevealCase& c = GetParam();
  char buffer[16];
  std::memset(buffer, '#', sizeof buffer);
  ASSERT_EQ(Sample.Text().Reveal(buffer, c.cap), c.revealed);
  if (c.cap <= 0) {
    EXPECT_EQ(buffer[0], '#');
    return;
  }
  EXPECT_EQ(std::string(buffer, c.revealed), std::string("Zolm", c.revealed));
  EXPECT_EQ(buffer[c.revealed], '\0');
  EXPECT_EQ(buffer[c.revealed + 1], '#');
}

INSTANTIATE_TEST_SUITE_P(Caps, CryptoStrRevealTest,
                         testing::Values(RevealCase{INT_MIN, 0}, RevealCase{-1, 0}, RevealCase{0, 0}, RevealCase{1, 0},
                                         RevealCase{4, 3}, RevealCase{5, 4}, RevealCase{15, 4}));

// The NUL in the source is stored as the key byte itself, and Reveal still returns all 5
// characters. So the length comes from the stored text, not from a scan for a NUL.
TEST(CryptoStr, KeyByteInTheStoredBytesRevealsANul) {
  constexpr ScrambledText withNul("ab\0cd", 0x5C);
  ASSERT_EQ(withNul.Text().Scrambled()[2], '\x5C');
  char buffer[8];
  ASSERT_EQ(withNul.Text().Reveal(buffer, sizeof buffer), 5);
  EXPECT_EQ(std::string(buffer, 5), std::string("ab\0cd", 5));
}

// Besides revealing right, each stored form is searched for its plain name, which must not appear
// in it.
TEST(CryptoStr, HostConstantsRevealAndAreNotStoredInPlain) {
  const char* const names[SavedVariableCount] = {"vZolm", "vSC",     "vLevel",  "vAS", "vBAnim", "vSound",
                                                 "vLQ",   "vVolume", "vDColor", "vNS", "vTS"};
  for (int k = 0; k < SavedVariableCount; ++k) {
    EXPECT_EQ(SavedVariableName(k), names[k]);
    EXPECT_EQ(SavedVariableNames[k].Scrambled().find(names[k]), std::string_view::npos);
  }
  EXPECT_EQ(StartLabelTarget(), "_root");
  EXPECT_EQ(LabelCallTarget.Scrambled().find("_root"), std::string_view::npos);
}

}  // namespace
