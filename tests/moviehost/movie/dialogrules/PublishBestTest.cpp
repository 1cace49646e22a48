/*
 * Checks the published best result. Crypto turns UTF-8 text into code points and puts two
 * checksums before them. It then writes each value XOR the one before it (the first XOR the chain
 * key) as decimal digits, at least three each. Decode inverts this for values below 1000, and
 * PublishAddress is checked to carry the level's top entry, tab-separated, after the site's query
 * prefix.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "PublishBest.h"
#include "Site.h"

namespace {

constexpr unsigned SumKey = ZOLM_PUBLISH_SUM_KEY;
constexpr unsigned ChainKey = ZOLM_PUBLISH_CHAIN_KEY;

// At least three digits: a longer value keeps all of them.
std::string Digits(unsigned value) {
  const std::string digits = std::to_string(value);
  // Pads to three digits: 7 becomes "007", while 1234 stays "1234", which Decode could then no
  // longer split.
  return std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

// What the site does with a published text of codes whose values stay below
// 1000 (three digits each): undo the chain, check both sums.
std::optional<std::u32string> Decode(const std::string& digits) {
  if (digits.size() % 3 != 0 || digits.size() < 6) return std::nullopt;
  std::u32string codes;
  char32_t previous = ChainKey;
  for (std::size_t i = 0; i < digits.size(); i += 3) {
    // Each three-digit group XOR the previously decoded code gives the next code; the first group
    // uses the chain key.
    const auto code = static_cast<char32_t>(std::stoul(digits.substr(i, 3)) ^ previous);
    codes += code;
    previous = code;
  }
  // The first two codes are the sums, modulo 256, of the text's codes and of each code XOR the sum
  // key; the text follows them.
  const std::u32string text = codes.substr(2);
  unsigned sum1 = 0, sum2 = 0;
  for (const char32_t code : text) {
    sum1 += code;
    sum2 += code ^ SumKey;
  }
  if (codes[0] != sum1 % 256 || codes[1] != (sum2 % 256)) return std::nullopt;
  return text;
}

struct OneCharacterCase {
  const char* utf8;
  unsigned code;
};

void PrintTo(const OneCharacterCase& c, std::ostream* os) { *os << "code " << c.code; }

class CryptoOfOneCharacter : public testing::TestWithParam<OneCharacterCase> {};

// The sums come first, then each code XOR the one before it; a value of
// more than three digits keeps them all.
TEST_P(CryptoOfOneCharacter, WorksOnItsCode) {
  const unsigned code = GetParam().code;
  // For a single character, the sums are the code itself and the code XOR the sum key, each taken
  // modulo 256.
  const unsigned sum1 = code % 256, sum2 = (code ^ SumKey) % 256;
  EXPECT_EQ(zolm::Crypto(GetParam().utf8),
            Digits(sum1 ^ ChainKey) + Digits(sum2 ^ sum1) + Digits(code ^ sum2));
}

INSTANTIATE_TEST_SUITE_P(Codes, CryptoOfOneCharacter,
                         testing::Values(OneCharacterCase{"A", 65}, OneCharacterCase{"\xC3\xAB", 235},
                                         OneCharacterCase{"\xC5\x81", 321},
                                         OneCharacterCase{"\xE4\xB8\xAD", 0x4E2D}));

struct SiteCase {
  std::string utf8;
  std::u32string codes;
};

TEST(Crypto, TheSiteGetsBackTheCharactersOfEveryText) {
  const SiteCase cases[] = {
      {"", U""},
      {"0\t1\t\tmrb\texe", U"0\t1\t\tmrb\texe"},
      {[] {
         std::string text;
         for (int i = 0; i < 300; ++i) text += "\xC3\xBF";
         return text;
       }(),
       std::u32string(300, U'\u00FF')},
      {"4242\t3\tZo\xC3\xAB \xC5\x81ukasz\tmrb\texe", U"4242\t3\tZo\u00EB \u0141ukasz\tmrb\texe"},
  };
  for (const SiteCase& c : cases) {
    const std::string digits = zolm::Crypto(c.utf8);
    // Exactly three digits per value, because every code in these cases stays below 1000; two
    // extra groups hold the sums.
    EXPECT_EQ(digits.size(), 3 * (c.codes.size() + 2));
    EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(Decode(digits), c.codes);
  }
}

std::optional<std::u32string> PublishedText(const std::string& address) {
  const std::string prefix = std::string(zolm::SiteUrl()) + "/cgi-bin/gameres.pl?e=";
  if (address.rfind(prefix, 0) != 0) return std::nullopt;
  return Decode(address.substr(prefix.size()));
}

TEST(PublishAddress, CarriesTheBestEntryOfTheLevel) {
  zolm::TTopTable top;
  top.TopAdd(2, "Bob", 300);
  top.TopAdd(2, "Zo\xC3\xAB \xC5\x81ukasz", 4200);
  top.TopAdd(3, "Cy", 9000);
  // Place 0 of level 2 is the 4200 entry; the higher score on level 3 is not taken.
  EXPECT_EQ(PublishedText(zolm::PublishAddress(top, 2)), U"4200\t2\tZo\u00EB \u0141ukasz\tmrb\texe");
}

TEST(PublishAddress, AnEmptyLevelIsPublishedToo) {
  EXPECT_EQ(PublishedText(zolm::PublishAddress(zolm::TTopTable(), 1)), U"0\t1\t\tmrb\texe");
}

}  // namespace
