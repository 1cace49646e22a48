/*
 * Tests conversion between UTF-8 and the single-byte code page the score file uses: both
 * directions of a conversion, replacement by '?' for what cannot be converted, spelling of foreign
 * letters as base letters, and folding capital bytes to lower case.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "CodePage.h"

namespace scores {
namespace {

struct ConversionCase {
  std::string_view utf8;
  std::string_view codePage;
};

class CodePageConversion : public testing::TestWithParam<ConversionCase> {};

// Each case must map both ways; the last one uses an explicit length of 3, so an embedded NUL byte
// must pass through in both directions.
TEST_P(CodePageConversion, CrossesBothWays) {
  EXPECT_EQ(ToCodePage(GetParam().utf8), GetParam().codePage);
  EXPECT_EQ(FromCodePage(GetParam().codePage), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CodePageConversion,
    testing::Values(ConversionCase{"Noname", "Noname"}, ConversionCase{"Zoë", "Zo\xEB"},
                    ConversionCase{"Ærøskøbing", "\xC6r\xF8sk\xF8" "bing"},
                    ConversionCase{"€ Šž Œœ Ÿ", "\x80 \x8A\x9E \x8C\x9C \x9F"},
                    ConversionCase{"“ok”…", "\x93ok\x94\x85"},
                    ConversionCase{std::string_view("a\0b", 3), std::string_view("a\0b", 3)}));

TEST(CodePageFallback, UnmappableCharactersBecomeQuestionMarks) {
  // Each character that cannot be converted becomes one '?', whatever its UTF-8 length, and so
  // does a byte that is not valid UTF-8.
  EXPECT_EQ(ToCodePage("Ли 中"), "?? ?");
  EXPECT_EQ(ToCodePage("a\xFF"), "a?");
}

struct SpellingCase {
  std::string_view typed;
  std::optional<std::string> spelled;
};

class CodePageSpelling : public testing::TestWithParam<SpellingCase> {};

TEST_P(CodePageSpelling, WritesBaseLettersAndRefusesTheRest) {
  // Letters the code page has stay as they are, letters with a base letter in it are reduced to
  // that letter, and a letter followed by a combining accent becomes the composed letter; any
  // character with neither, such as another script, an emoji, a ligature or invalid UTF-8, makes
  // the whole result nullopt, while an empty text stays empty.
  EXPECT_EQ(SpelledInCodePage(GetParam().typed), GetParam().spelled);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CodePageSpelling,
    testing::Values(SpellingCase{"", ""}, SpellingCase{"Zoë Œuvre Š€ “ok”", "Zoë Œuvre Š€ “ok”"},
                    SpellingCase{"Łukasz Wiśniewski-Kowalczyk", "Lukasz Wisniewski-Kowalczyk"},
                    SpellingCase{"ŁłĐđĦħŦŧı", "LlDdHhTti"}, SpellingCase{"Ǖṩ Ăă Ő", "Us Aa O"},
                    SpellingCase{"Ze\u0301ro", "Zéro"}, SpellingCase{"Ли", std::nullopt},
                    SpellingCase{"Bob😀", std::nullopt}, SpellingCase{"ﬁ", std::nullopt},
                    SpellingCase{"a\xFF", std::nullopt}));

struct LowerCase {
  std::uint8_t upper;
  std::uint8_t lower;
};

class CodePageLower : public testing::TestWithParam<LowerCase> {};

TEST_P(CodePageLower, FoldsCapitals) {
  EXPECT_EQ(LowerCodePage(GetParam().upper), GetParam().lower);
}

// ASCII capitals fold and other ASCII stays; high capital bytes fold to their lower forms, the
// pairs below 0xA0 included, and 0x9F folds up to 0xFF; 0xD7, 0xDF and 0x80 map to themselves.
INSTANTIATE_TEST_SUITE_P(Letters, CodePageLower,
                         testing::Values(LowerCase{'A', 'a'}, LowerCase{'Z', 'z'},
                                         LowerCase{'a', 'a'}, LowerCase{'@', '@'},
                                         LowerCase{0xC0, 0xE0}, LowerCase{0xC9, 0xE9},
                                         LowerCase{0xDE, 0xFE}, LowerCase{0xD7, 0xD7},
                                         LowerCase{0xDF, 0xDF}, LowerCase{0x8A, 0x9A},
                                         LowerCase{0x8C, 0x9C}, LowerCase{0x8E, 0x9E},
                                         LowerCase{0x9F, 0xFF}, LowerCase{0x80, 0x80}));

}  // namespace
}  // namespace scores
