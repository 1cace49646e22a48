/*
 * Checks how TIniFile reads settings from bytes that each test writes: strings, integers, flags,
 * key lists and section checks. Each parameterised suite writes one small file per case and
 * expects the given default whenever a lookup fails.
 */
#include <QDir>
#include <climits>
#include <string>
#include <vector>

#include "IniFixture.h"

namespace {

struct ReadCase {
  const char* name;
  std::string content;
  std::string section, key;
  std::string expected;
};

class ReadStringTest : public testing::TestWithParam<ReadCase>, protected IniFixture {};

TEST_P(ReadStringTest, FindsTheFirstMatch) {
  SetContent(GetParam().content);
  // "dflt" comes back whenever the key is not found.
  EXPECT_EQ(Ini.ReadString(GetParam().section, GetParam().key, "dflt"), GetParam().expected);
}

// Section and key names match without regard to case, only the first matching section is searched
// (so j in the later [a] is not found), and the first matching key wins. Blanks around names and
// values are trimmed and CR before LF is dropped. A ';' line, a line without '=', an unclosed
// header and keys before any section give no key. Later '=' signs and bytes above 127 stay in the
// value.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadStringTest,
    testing::Values(ReadCase{"Plain", "[Common]\nGameType=3\n", "Common", "GameType", "3"},
                    ReadCase{"SectionCase", "[COMMON]\nGameType=3\n", "common", "GameType", "3"},
                    ReadCase{"KeyCase", "[Common]\ngametype=3\n", "Common", "GAMETYPE", "3"},
                    ReadCase{"FirstKeyWins", "[A]\nk=1\nK=2\n", "A", "k", "1"},
                    ReadCase{"FirstSectionWins", "[A]\nk=1\n[a]\nk=2\nj=5\n", "A", "j", "dflt"},
                    ReadCase{"OtherSectionsKeyNotSeen", "[A]\nx=1\n[B]\nk=2\n", "A", "k", "dflt"},
                    ReadCase{"BlanksAroundNamesAndValue", "  [ A ]  \n\t k \t=  two words \n", "A",
                             "k", "two words"},
                    ReadCase{"CrLf", "[A]\r\nk=1\r\nj=2\r\n", "A", "j", "2"},
                    ReadCase{"LastLineWithoutBreak", "[A]\nk=last", "A", "k", "last"},
                    ReadCase{"EmptyValue", "[Names]\nAnna=\n", "Names", "Anna", ""},
                    ReadCase{"ValueKeepsLaterEquals", "[A]\nk=a=b\n", "A", "k", "a=b"},
                    ReadCase{"CommentIsNoKey", "[A]\n;k=1\nk=2\n", "A", "k", "2"},
                    ReadCase{"LineWithoutEqualsIsNoKey", "[A]\nk\n", "A", "k", "dflt"},
                    ReadCase{"UnclosedHeaderIsNoSection", "[A\nk=1\n", "A", "k", "dflt"},
                    ReadCase{"KeyBeforeAnySection", "k=1\n[A]\n", "A", "k", "dflt"},
                    ReadCase{"EightBitBytes", "[A]\nk=\xE9\xFF\x01\n", "A", "k", "\xE9\xFF\x01"},
                    ReadCase{"EmptyFile", "", "A", "k", "dflt"}),
    [](const auto& info) { return std::string(info.param.name); });

struct IntegerCase {
  const char* name;
  std::string value;
  int expected;
};

class ReadIntegerTest : public testing::TestWithParam<IntegerCase>, protected IniFixture {};

TEST_P(ReadIntegerTest, ReadsDecimalOrHexElseTheDefault) {
  SetContent("[A]\nn=" + GetParam().value + "\n");
  // 77 comes back for every value that is not a whole number in int range.
  EXPECT_EQ(Ini.ReadInteger("A", "n", 77), GetParam().expected);
}

// Values are decimal, with a leading zero still decimal ("010" is 10), or hex after 0x or 0X. Hex
// up to 32 bits is taken as the int's bit pattern, so 0xFFFFFFFF gives -1. Outer blanks are
// allowed; anything else in the value, an overflow, an empty value, or a bare sign or prefix gives
// the default.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadIntegerTest,
    testing::Values(
        IntegerCase{"Decimal", "12", 12}, IntegerCase{"Blanks", " \t12 ", 12},
        IntegerCase{"Negative", "-5", -5}, IntegerCase{"Plus", "+7", 7},
        IntegerCase{"LeadingZeroIsDecimal", "010", 10}, IntegerCase{"Hex", "0x1F", 31},
        IntegerCase{"HexUpper", "0X1f", 31}, IntegerCase{"HexAllBits", "0xFFFFFFFF", -1},
        IntegerCase{"Max", "2147483647", INT_MAX}, IntegerCase{"Min", "-2147483648", INT_MIN},
        IntegerCase{"OverMax", "2147483648", 77}, IntegerCase{"UnderMin", "-2147483649", 77},
        IntegerCase{"HexOver32Bits", "0x100000000", 77},
        IntegerCase{"Huge", "99999999999999999999999", 77},
        IntegerCase{"TrailingJunk", "12abc", 77}, IntegerCase{"Words", "abc", 77},
        IntegerCase{"InnerBlank", "1 2", 77}, IntegerCase{"Empty", "", 77},
        IntegerCase{"SignOnly", "-", 77}, IntegerCase{"PrefixOnly", "0x", 77},
        IntegerCase{"HexJunk", "0x1G", 77}, IntegerCase{"Fraction", "1.5", 77}),
    [](const auto& info) { return std::string(info.param.name); });

struct BoolCase {
  std::string value;
  bool dflt, expected;
};

class ReadBoolTest : public testing::TestWithParam<BoolCase>, protected IniFixture {};

// Only numbers count: a non-zero integer is true and zero is false, while words or an empty value
// give the default, so "no" with default true reads true.
TEST_P(ReadBoolTest, NonZeroNumberIsTrue) {
  SetContent("[A]\nf=" + GetParam().value + "\n");
  EXPECT_EQ(Ini.ReadBool("A", "f", GetParam().dflt), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadBoolTest,
                         testing::Values(BoolCase{"1", false, true}, BoolCase{"0", true, false},
                                         BoolCase{"2", false, true}, BoolCase{"yes", false, false},
                                         BoolCase{"no", true, true}, BoolCase{"", true, true}));

class IniReadTest : public testing::Test, protected IniFixture {};

TEST_F(IniReadTest, MissingFileReadsAsEmptyAndStaysMissing) {
  EXPECT_EQ(Ini.ReadString("A", "k", "d"), "d");
  EXPECT_EQ(Ini.ReadInteger("A", "k", 4), 4);
  EXPECT_TRUE(Ini.ReadBool("A", "k", true));
  EXPECT_TRUE(Ini.ReadSection("A").empty());
  EXPECT_FALSE(Ini.SectionExists("A"));
  // No read creates the file.
  EXPECT_FALSE(Content());
}

TEST_F(IniReadTest, FolderInPlaceOfTheFileReadsAsEmpty) {
  // A folder with the file's name reads as an empty file and gives the default.
  ASSERT_TRUE(QDir(Folder.path()).mkdir("test.ini"));
  EXPECT_EQ(Ini.ReadString("A", "k", "d"), "d");
}

TEST_F(IniReadTest, EveryReadSeesTheFileAsItIsNow) {
  SetContent("[A]\nk=1\n");
  EXPECT_EQ(Ini.ReadInteger("A", "k", 0), 1);
  // A read after rewriting sees the new value, so nothing is cached between reads.
  SetContent("[A]\nk=2\n");
  EXPECT_EQ(Ini.ReadInteger("A", "k", 0), 2);
}

TEST_F(IniReadTest, ReadSectionListsTheFirstSectionsKeysInOrder) {
  SetContent(
      "[Names]\nCarl=\n; note\n  anna = x\nnot a key\nBob=\n\n[Other]\nz=1\n[names]\nLate=\n");
  // Keys come, trimmed and in file order, from the first section that matches without regard to
  // case; the comment, the line without '=', the blank line and the later [names] section add
  // nothing.
  EXPECT_EQ(Ini.ReadSection("NAMES"), (std::vector<std::string>{"Carl", "anna", "Bob"}));
  // Values are trimmed too and joined to their keys with '='.
  EXPECT_EQ(Ini.ReadSectionValues("Names"), (std::vector<std::string>{"Carl=", "anna=x", "Bob="}));
  EXPECT_TRUE(Ini.SectionExists("other"));
  EXPECT_FALSE(Ini.SectionExists("Missing"));
}

}  // namespace
