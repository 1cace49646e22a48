/*
 * Builds the web address that publishes a level's best result. The entry is formatted as
 * tab-separated text, coded by Crypto into decimal digits, and appended as the e parameter to the
 * site's score script.
 */
#include "PublishBest.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "Site.h"

namespace zolm {
namespace {
// Build settings; the site decodes with the same values.
constexpr std::uint8_t SumKey = ZOLM_PUBLISH_SUM_KEY;
constexpr std::uint8_t ChainKey = ZOLM_PUBLISH_CHAIN_KEY;
}  // namespace

std::string Crypto(std::string_view st) {
  const QList<uint> text = QString::fromUtf8(st.data(), static_cast<qsizetype>(st.size())).toUcs4();
  std::uint8_t sum1 = 0, sum2 = 0;
  for (const uint code : text) {
    // Both sums wrap modulo 256 through the uint8_t cast; sum2 adds each code XOR SumKey instead
    // of the plain code.
    sum1 = static_cast<std::uint8_t>(sum1 + code);
    sum2 = static_cast<std::uint8_t>(sum2 + (code ^ SumKey));
  }
  QList<uint> codes{sum1, sum2};
  codes += text;
  std::string digits;
  // Each written value is the code XOR the previous raw code, not the previous written value; for
  // example, code 65 after code 66 gives 3, written "003".
  uint previous = ChainKey;
  for (const uint code : codes) {
    char chained[16];
    std::snprintf(chained, sizeof chained, "%03u", code ^ previous);
    digits += chained;
    previous = code;
  }
  return digits;
}

std::string BestScoreText(const TTopEntry& best, int level) {
  return std::to_string(best.Score) + '\t' + std::to_string(std::clamp(level, 1, TTopTable::Levels)) + '\t' +
         best.Name + "\tmrb\texe";
}

std::string PublishAddress(const TTopTable& top, int level) {
  return std::string(SiteUrl()) + "/cgi-bin/gameres.pl?e=" + Crypto(BestScoreText(top.Entry(level, 0), level));
}

}  // namespace zolm
