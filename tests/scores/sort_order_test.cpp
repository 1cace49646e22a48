/*
 * Tests CompareRecords, which orders two encoded records by the codes in the global SortOrder in
 * turn, and RotateSecondaryKeys, which changes that order. Each code picks one field and one
 * direction, and the first code that tells the two records apart decides. SortOrder is global, so
 * each fixture clears it in TearDown, keeping one test's order out of the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ScoreTestSupport.h"
#include "SortOrder.h"

namespace scores {
namespace {
using test::MakeRecord;

class SortOrderTest : public testing::Test {
 protected:
  void TearDown() override { SortOrder.clear(); }
};

struct CompareCase {
  const char* what;
  std::vector<TSortMode> order;
  std::string a;
  std::string b;
  bool aFirst;
  bool bFirst;
};

class CompareRecordsTest : public testing::TestWithParam<CompareCase> {
 protected:
  void TearDown() override { SortOrder.clear(); }
};

TEST_P(CompareRecordsTest, OrdersByTheCodesInTurn) {
  const auto& c = GetParam();
  SortOrder = c.order;
  EXPECT_EQ(CompareRecords(c.a, c.b), c.aFirst) << c.what;
  EXPECT_EQ(CompareRecords(c.b, c.a), c.bFirst) << c.what;
}

// Low is below High on every key, including the names compared without case. An upward code
// therefore puts Low first and a downward code puts High first.
const std::string Low = MakeRecord(0, 10, 1, 100.0, "Anna");
const std::string High = MakeRecord(2, 20, 4, 200.0, "bert");

// Codes 0 to 9 pair each field upward and downward, and 10 and 200 act as score up. When no code
// separates two records, neither comes first. A string too short for the fields reads as blank and
// sorts before Low's score of 10. Names ignore case and surrounding blanks, so score down then
// decides. Accented names sort after plain letters, and bytes compare as unsigned.
INSTANTIATE_TEST_SUITE_P(
    Codes, CompareRecordsTest,
    testing::Values(
        CompareCase{"type up", {0}, Low, High, true, false},
        CompareCase{"type down", {1}, Low, High, false, true},
        CompareCase{"status up", {2}, Low, High, true, false},
        CompareCase{"status down", {3}, Low, High, false, true},
        CompareCase{"score up", {4}, Low, High, true, false},
        CompareCase{"score down", {5}, Low, High, false, true},
        CompareCase{"date up", {6}, Low, High, true, false},
        CompareCase{"date down", {7}, Low, High, false, true},
        CompareCase{"name up", {8}, Low, High, true, false},
        CompareCase{"name down", {9}, Low, High, false, true},
        CompareCase{"code 10 is score up", {10}, High, Low, false, true},
        CompareCase{"code 200 is score up", {200}, Low, High, true, false},
        CompareCase{"empty order", {}, Low, High, false, false},
        CompareCase{"all keys equal", {0, 2, 4, 6, 8}, Low, Low, false, false},
        CompareCase{"negative score", {4}, MakeRecord(0, -3, 0, 0, ""), Low, true, false},
        CompareCase{"short entry is blank", {4, 0}, "short", Low, true, false},
        CompareCase{"prefix first", {8}, MakeRecord(0, 1, 0, 0, "Ann"), Low, true, false},
        CompareCase{"case and blanks ignored, next code decides",
                    {8, 5},
                    MakeRecord(0, 1, 0, 0, " ANNA "),
                    MakeRecord(0, 2, 0, 0, "anna"),
                    false,
                    true},
        CompareCase{"accented capitals fold", {8, 5},
                    MakeRecord(0, 1, 0, 0, "\xC9MILE \x8A"),
                    MakeRecord(0, 2, 0, 0, "\xE9mile \x9A"), false, true},
        CompareCase{"accents sort after plain letters", {8},
                    MakeRecord(0, 1, 0, 0, "\xC9mile"),
                    MakeRecord(0, 1, 0, 0, "Zora"), false, true},
        CompareCase{"bytes compare unsigned", {8}, MakeRecord(0, 1, 0, 0, "\x80"),
                    MakeRecord(0, 1, 0, 0, "z"), false, true}));

// Status 2 leads, highest score first, and within score 70 the latest date comes first. amy and
// Zed share a date, and amy precedes Zed because names ignore case.
TEST_F(SortOrderTest, WindowOrderGroupsByStatusThenScoreDateAndName) {
  std::vector<std::string> list = {
      MakeRecord(0, 50, 0, 10.0, "train"),     MakeRecord(1, 90, 0, 10.0, "pub"),
      MakeRecord(2, 30, 0, 10.0, "low"),       MakeRecord(2, 70, 0, 10.0, "old"),
      MakeRecord(2, 70, 0, 20.0, "new"),       MakeRecord(2, 70, 0, 15.0, "Zed"),
      MakeRecord(2, 70, 0, 15.0, "amy"),
  };
  SortOrder = {3, 5, 7, 8};
  std::sort(list.begin(), list.end(), CompareRecords);
  std::vector<std::string> names;
  for (const auto& record : list) names.push_back(RecordName(record));
  EXPECT_EQ(names, (std::vector<std::string>{"new", "amy", "Zed", "old", "low", "pub", "train"}));
}

// Each rotation moves the code after the first to the end, so three rotations of four codes return
// to the start. With a single secondary code there is nothing to move.
TEST_F(SortOrderTest, RotationMovesTheSecondCodeToTheEnd) {
  SortOrder = {3, 5, 7, 8};
  const std::vector<std::vector<TSortMode>> expected = {
      {3, 7, 8, 5}, {3, 8, 5, 7}, {3, 5, 7, 8}};
  for (const auto& order : expected) {
    RotateSecondaryKeys();
    EXPECT_EQ(SortOrder, order);
  }
  SortOrder = {3, 5};
  RotateSecondaryKeys();
  EXPECT_EQ(SortOrder, (std::vector<TSortMode>{3, 5}));
}

TEST_F(SortOrderTest, NonFiniteDatesSortAsDayZero) {
  std::string broken = MakeRecord(0, 1, 0, 0, "nan");
  // Filling bytes 4 to 11 with 0xFF makes the date non-finite. The record then ties with 0.0 in
  // both directions and sorts before 1.0.
  for (int i = 4; i < 12; ++i) broken[i] = '\xFF';
  SortOrder = {6};
  EXPECT_TRUE(CompareRecords(broken, MakeRecord(0, 1, 0, 1.0, "")));
  EXPECT_FALSE(CompareRecords(broken, MakeRecord(0, 1, 0, 0.0, "")));
  EXPECT_FALSE(CompareRecords(MakeRecord(0, 1, 0, 0.0, ""), broken));
}

}  // namespace
}  // namespace scores
