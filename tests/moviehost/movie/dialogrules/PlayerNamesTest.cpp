/*
 * Tests the known-names list. NameAdd keeps names in ascending byte order without duplicates, and
 * CleanName and EnteredName shape typed text so that it fits the '|'-terminated packing. MakeN and
 * GetN write and read that packing. GetN consumes its argument and replaces the whole list; it
 * cleans and deduplicates as NameAdd would, stops at the first empty or unterminated name, and
 * restores at most 101 names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerNames.h"

namespace {

using zolm::TPlayerNames;
using Names = std::vector<std::string>;

std::string Repeat(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// Builds a list through NameAdd alone, so each case sees its ordering and duplicate rules.
TPlayerNames Added(const Names& names) {
  TPlayerNames list;
  for (const std::string& name : names) list.NameAdd(name);
  return list;
}

struct NameAddCase {
  Names added;
  Names expected;
};

class NameAddTest : public testing::TestWithParam<NameAddCase> {};

TEST_P(NameAddTest, KeepsTheNamesAscendingWithoutDuplicates) {
  const TPlayerNames list = Added(GetParam().added);
  EXPECT_EQ(list.Names(), GetParam().expected);
  EXPECT_EQ(list.Count(), static_cast<int>(GetParam().expected.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Orders, NameAddTest,
    testing::Values(NameAddCase{{"Mia"}, {"Mia"}}, NameAddCase{{"Mia", "Ann", "Zed"}, {"Ann", "Mia", "Zed"}},
                    NameAddCase{{"Zed", "Mia", "Mia", "Zed"}, {"Mia", "Zed"}},
                    // byte order: capitals before small letters, a prefix before its longer names
                    NameAddCase{{"bob", "Bob", "Bo", "Bobby"}, {"Bo", "Bob", "Bobby", "bob"}},
                    NameAddCase{{"\xC3\x89mile", "Zoe"}, {"Zoe", "\xC3\x89mile"}}));

struct CleanCase {
  std::string typed;
  std::string kept;
};

class CleanNameTest : public testing::TestWithParam<CleanCase> {};

TEST_P(CleanNameTest, KeepsOnlyWhatThePackingCanHold) { EXPECT_EQ(zolm::CleanName(GetParam().typed), GetParam().kept); }

// '|', tab and newline become spaces so that a name cannot break the packing; the cut is at twenty
// characters, not bytes; a byte that is not valid UTF-8 is replaced by the three-byte sequence
// shown rather than kept.
INSTANTIATE_TEST_SUITE_P(
    Names, CleanNameTest,
    testing::Values(CleanCase{"Ann", "Ann"}, CleanCase{"a|b", "a b"}, CleanCase{"a\tb\nc", "a b c"},
                    CleanCase{"|", " "}, CleanCase{"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},
                    // twenty-one two-byte characters keep twenty whole ones
                    CleanCase{Repeat("\xC3\xA9", 21), Repeat("\xC3\xA9", 20)},
                    CleanCase{"a\xFF", "a\xEF\xBF\xBD"}));

TEST(EnteredName, AnEmptyFieldEntersAnonimus) {
  EXPECT_EQ(zolm::EnteredName(""), "Anonimus");
  EXPECT_EQ(zolm::EnteredName("Ann"), "Ann");
  EXPECT_EQ(zolm::EnteredName("\t"), " ");
}

// Seven fields give six names: the second "a|b" cleans to the same "a b", thirty q's are cut to
// twenty, and the empty field enters as Anonimus.
TEST(NamesPacking, RoundTripsHostileNames) {
  TPlayerNames typed;
  for (const std::string& field : Names{"a|b", "x\ty", "|||", "Zoe", "a|b", std::string(30, 'q'), ""})
    typed.NameAdd(zolm::EnteredName(field));
  std::string vNS = typed.MakeN();
  TPlayerNames restored;
  restored.GetN(vNS);
  EXPECT_EQ(restored.Names(), typed.Names());
  EXPECT_EQ(restored.Count(), 6);
  EXPECT_TRUE(vNS.empty());
}

struct GetNCase {
  std::string vNS;
  Names expected;
};

class GetNTest : public testing::TestWithParam<GetNCase> {};

TEST_P(GetNTest, RestoresNamesAsNameAddWouldKeepThem) {
  TPlayerNames list = Added({"Old"});
  std::string vNS = GetParam().vNS;
  list.GetN(vNS);
  EXPECT_EQ(list.Names(), GetParam().expected);
  EXPECT_TRUE(vNS.empty());
}

// Each list starts with "Old", which every restore drops. "Ann|Bob" loses the unterminated Bob,
// and an empty name, as in "Ann||Bob|" or "|Ann|", ends the restore at that point.
INSTANTIATE_TEST_SUITE_P(
    Packings, GetNTest,
    testing::Values(GetNCase{"", {}}, GetNCase{"Ann|", {"Ann"}}, GetNCase{"Ann", {}}, GetNCase{"Ann|Bob", {"Ann"}},
                    GetNCase{"Ann||Bob|", {"Ann"}}, GetNCase{"|Ann|", {}},
                    GetNCase{"Zed|Ann|Zed|Mia|", {"Ann", "Mia", "Zed"}},
                    GetNCase{"a\tb|a b|" + std::string(25, 'x') + "|", {"a b", std::string(20, 'x')}}));

TEST(GetN, RestoresAtMost101Names) {
  std::string vNS;
  // 150 names in ascending order; only the first 101, P1000 to P1100, are kept.
  for (int i = 0; i < 150; ++i) vNS += "P" + std::to_string(1000 + i) + "|";
  TPlayerNames list;
  list.GetN(vNS);
  ASSERT_EQ(list.Count(), 101);
  EXPECT_EQ(list.Names().front(), "P1000");
  EXPECT_EQ(list.Names().back(), "P1100");
}

}  // namespace
