#include "PublishBest.h"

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
  std::uint8_t sum1 = 0, sum2 = 0;
  for (const char c : st) {
    const auto b = static_cast<std::uint8_t>(c);
    sum1 = static_cast<std::uint8_t>(sum1 + b);
    sum2 = static_cast<std::uint8_t>(sum2 + (b ^ SumKey));
  }
  std::string bytes{static_cast<char>(sum1), static_cast<char>(sum2)};
  bytes += st;
  std::string digits;
  std::uint8_t previous = ChainKey;
  for (const char c : bytes) {
    const auto b = static_cast<std::uint8_t>(c);
    char three[4];
    std::snprintf(three, sizeof three, "%03u", static_cast<unsigned>(b ^ previous));
    digits += three;
    previous = b;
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
