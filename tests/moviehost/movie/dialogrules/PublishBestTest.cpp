#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "PublishBest.h"
#include "Site.h"

namespace {

constexpr unsigned SumKey = ZOLM_PUBLISH_SUM_KEY;
constexpr unsigned ChainKey = ZOLM_PUBLISH_CHAIN_KEY;

std::string Three(unsigned value) {
  char digits[4];
  std::snprintf(digits, sizeof digits, "%03u", value);
  return digits;
}

// What the site does with a published text: undo the chain, check both sums.
std::optional<std::string> Decode(const std::string& digits) {
  if (digits.size() % 3 != 0 || digits.size() < 6) return std::nullopt;
  std::string bytes;
  unsigned previous = ChainKey;
  for (std::size_t i = 0; i < digits.size(); i += 3) {
    const unsigned b = std::stoul(digits.substr(i, 3)) ^ previous;
    bytes += static_cast<char>(b);
    previous = b;
  }
  const std::string text = bytes.substr(2);
  unsigned sum1 = 0, sum2 = 0;
  for (const char c : text) {
    sum1 += static_cast<std::uint8_t>(c);
    sum2 += static_cast<std::uint8_t>(c) ^ SumKey;
  }
  if (static_cast<std::uint8_t>(bytes[0]) != sum1 % 256 || static_cast<std::uint8_t>(bytes[1]) != sum2 % 256)
    return std::nullopt;
  return text;
}

TEST(Crypto, OneCharacter) {
  // sums 65 and 65 ^ SumKey, then each byte XOR the one before it
  EXPECT_EQ(zolm::Crypto("A"), Three(65 ^ ChainKey) + Three(SumKey) + Three(SumKey));
}

TEST(Crypto, TheSiteGetsBackEveryText) {
  for (const std::string& text : {std::string(), std::string("0\t1\t\tmrb\texe"), std::string(300, '\xFF'),
                                 std::string("4242\t3\t\xC3\x89mile\tmrb\texe")}) {
    const std::string digits = zolm::Crypto(text);
    EXPECT_EQ(digits.size(), 3 * (text.size() + 2));
    EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(Decode(digits), text);
  }
}

std::string PublishedText(const std::string& address) {
  const std::string prefix = std::string(zolm::SiteUrl()) + "/cgi-bin/gameres.pl?e=";
  if (address.rfind(prefix, 0) != 0) return "wrong address: " + address;
  return Decode(address.substr(prefix.size())).value_or("undecodable");
}

TEST(PublishAddress, CarriesTheBestEntryOfTheLevel) {
  zolm::TTopTable top;
  top.TopAdd(2, "Bob", 300);
  top.TopAdd(2, "\xC3\x89mile", 4200);
  top.TopAdd(3, "Cy", 9000);
  EXPECT_EQ(PublishedText(zolm::PublishAddress(top, 2)), "4200\t2\t\xC3\x89mile\tmrb\texe");
}

TEST(PublishAddress, AnEmptyLevelIsPublishedToo) {
  EXPECT_EQ(PublishedText(zolm::PublishAddress(zolm::TTopTable(), 1)), "0\t1\t\tmrb\texe");
}

}  // namespace
