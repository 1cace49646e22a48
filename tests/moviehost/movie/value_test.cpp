/*
 * Checks the conversions in Value.h: TextToNumber over a table of texts, NumberToText, IntOf's
 * truncation, and how TValue turns flags, text and numbers into one another.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Value.h"

namespace {

struct TextCase {
  const char* Text;
  // Compared with isnan, since NaN never equals itself.
  double Number;  // NaN: not a number
};

class TextToNumberTest : public testing::TestWithParam<TextCase> {};

TEST_P(TextToNumberTest, ReadsOnlyPlainDecimals) {
  const double number = TextToNumber(GetParam().Text);
  if (std::isnan(GetParam().Number))
    EXPECT_TRUE(std::isnan(number)) << number;
  else
    EXPECT_EQ(number, GetParam().Number);
}

// Spaces around the number, a sign and an exponent are accepted; empty text, hex, the words inf
// and nan, and two points give NaN.
INSTANTIATE_TEST_SUITE_P(Texts, TextToNumberTest,
                         testing::Values(TextCase{"48.4375", 48.4375}, TextCase{"12632319", 12632319},
                                         TextCase{" 7 ", 7}, TextCase{"-3", -3}, TextCase{"1e3", 1000},
                                         TextCase{"", NAN}, TextCase{"abc", NAN}, TextCase{"0x10", NAN},
                                         TextCase{"inf", NAN}, TextCase{"nan", NAN}, TextCase{"1.2.3", NAN}));

TEST(NumberToTextTest, WritesThePlayersDecimalForm) {
  EXPECT_EQ(NumberToText(48.4375), "48.4375");
  EXPECT_EQ(NumberToText(12632319), "12632319");
  // 0.1 + 0.2 is a double just above 0.3, yet it prints as "0.3".
  EXPECT_EQ(NumberToText(0.1 + 0.2), "0.3");
  EXPECT_EQ(NumberToText(-0.0), "0");
  EXPECT_EQ(NumberToText(2147483647), "2147483647");
  EXPECT_EQ(NumberToText(NAN), "NaN");
  EXPECT_EQ(NumberToText(-INFINITY), "-Infinity");
}

TEST(IntOfTest, TruncatesTowardZeroInDouble) {
  EXPECT_EQ(IntOf(2.9), 2);
  EXPECT_EQ(IntOf(-2.9), -2);
  // The result stays a double, so 1e12, beyond the int range, keeps its whole part; NaN and
  // infinity give 0.
  EXPECT_EQ(IntOf(1e12 + 0.5), 1e12);
  EXPECT_EQ(IntOf(NAN), 0);
  EXPECT_EQ(IntOf(INFINITY), 0);
}

TEST(ValueTest, FlagsCrossAsTrueOrFalseAndAreNotTheirText) {
  EXPECT_EQ(TValue(true).ToText(), "true");
  EXPECT_EQ(TValue(false).ToText(), "false");
  // The flag false prints as "false" but is not that text.
  EXPECT_FALSE(TValue(false).IsTheText("false"));
  EXPECT_TRUE(TValue("false").IsTheText("false"));
  EXPECT_EQ(TValue(true).ToNumber(), 1);
  EXPECT_EQ(TValue("20").ToNumber(), 20);
  EXPECT_EQ(TValue(20).ToText(), "20");
  // An empty TValue reads as NaN and as empty text.
  EXPECT_TRUE(std::isnan(TValue().ToNumber()));
  EXPECT_EQ(TValue().ToText(), "");
}

}  // namespace
