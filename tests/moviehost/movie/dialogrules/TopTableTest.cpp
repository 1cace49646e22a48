/*
 * Tests the top table, which has ten places for each of three levels. TopAdd puts a result ahead
 * of the first score not above it and drops the tenth entry. OpensNameDialog decides whether a
 * total earns an entry. MakeT and GetT pack and restore all thirty entries as "name|score|" pairs,
 * level 1 first. GetT overwrites entries in order without re-sorting, keeps any entry whose text
 * is cut short, and turns scores it cannot read into 0 or a clamped value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "PlayerNames.h"
#include "TopTable.h"

namespace {

using zolm::TTopTable;
using Scores = std::vector<std::int64_t>;

Scores LevelScores(const TTopTable& top, int level) {
  Scores scores;
  // An untouched level reads back as ten places with score 0, so every level yields ten scores.
  for (int place = 0; place < TTopTable::PerLevel; ++place) scores.push_back(top.Entry(level, place).Score);
  return scores;
}

// Level 2 holds 900, 800, ..., 100, 0.
TTopTable Descending() {
  TTopTable top;
  // Adding in ascending order puts each new score at place 0, which leaves 900 first and 0 last.
  for (int score = 0; score <= 900; score += 100) top.TopAdd(2, "P" + std::to_string(score), score);
  return top;
}

struct TopAddCase {
  std::int64_t score;
  bool added;
  int place;  // where it went, -1 when it did not
};

class TopAddTest : public testing::TestWithParam<TopAddCase> {};

TEST_P(TopAddTest, PutsTheResultBeforeTheFirstScoreNotAboveIt) {
  const TopAddCase& c = GetParam();
  TTopTable top = Descending();
  const Scores before = LevelScores(top, 2);
  ASSERT_EQ(top.TopAdd(2, "New", c.score), c.added);
  if (!c.added) {
    EXPECT_EQ(LevelScores(top, 2), before);
    return;
  }
  EXPECT_EQ(top.Entry(2, c.place).Name, "New");
  Scores expected = before;
  expected.insert(expected.begin() + c.place, c.score);
  expected.pop_back();
  EXPECT_EQ(LevelScores(top, 2), expected);
  EXPECT_EQ(LevelScores(top, 1), Scores(10, 0));
  EXPECT_EQ(LevelScores(top, 3), Scores(10, 0));
}

// 900 goes ahead of the equal 900. 450 goes before 400, at place 5. 0 goes ahead of the old 0 and
// pushes it out. -1 is below every place, including the last 0, and is refused.
INSTANTIATE_TEST_SUITE_P(Scores, TopAddTest,
                         testing::Values(TopAddCase{1000, true, 0}, TopAddCase{900, true, 0}, TopAddCase{450, true, 5},
                                         TopAddCase{100, true, 8}, TopAddCase{0, true, 9}, TopAddCase{-1, false, -1}));

// Ten equal 50s fill the level. 49 is below all of them, while another 50 goes ahead of the equal
// scores to place 0.
TEST(TopAdd, AFullBlockScoringAboveRefusesTheResult) {
  TTopTable top;
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(top.TopAdd(3, "A", 50));
  EXPECT_FALSE(top.TopAdd(3, "B", 49));
  EXPECT_TRUE(top.TopAdd(3, "C", 50));
  EXPECT_EQ(top.Entry(3, 0).Name, "C");
}

// EnteredName("") gives Anonimus both times: the names list holds it once, but the table keeps two
// separate results.
TEST(TopAdd, OneNameEnteredTwiceMakesTwoEntries) {
  TTopTable top;
  zolm::TPlayerNames names;
  for (int i = 0; i < 2; ++i) {
    const std::string name = zolm::EnteredName("");
    names.NameAdd(name);
    top.TopAdd(1, name, 120);
  }
  EXPECT_EQ(names.Names(), std::vector<std::string>{"Anonimus"});
  EXPECT_EQ(top.Entry(1, 0).Name, "Anonimus");
  EXPECT_EQ(top.Entry(1, 1).Name, "Anonimus");
  EXPECT_EQ(top.Entry(1, 2).Score, 0);
}

struct OpensCase {
  std::int64_t tenth;
  std::int64_t total;
  bool opens;
};

class OpensNameDialogTest : public testing::TestWithParam<OpensCase> {};

TEST_P(OpensNameDialogTest, OnlyAPositiveTotalAboveTheTenthScore) {
  const OpensCase& c = GetParam();
  TTopTable top;
  for (int i = 0; i < 10; ++i) top.TopAdd(2, "A", c.tenth + 10 * (9 - i));
  ASSERT_EQ(top.Entry(2, 9).Score, c.tenth);
  EXPECT_EQ(zolm::OpensNameDialog(top, 2, c.total), c.opens);
}

// The dialog needs a total above 0 and strictly above the tenth score; a total of 300, equal to
// it, is refused.
INSTANTIATE_TEST_SUITE_P(Totals, OpensNameDialogTest,
                         testing::Values(OpensCase{0, 0, false}, OpensCase{0, 1, true}, OpensCase{300, 300, false},
                                         OpensCase{300, 299, false}, OpensCase{300, 301, true}));

TEST(TopTablePacking, RoundTripsEveryLevelWithHostileNames) {
  TTopTable top;
  top.TopAdd(1, zolm::EnteredName("a|b"), 120);
  // 4294967294, the largest score GetT keeps, must survive the round trip.
  top.TopAdd(2, zolm::EnteredName("x\ty"), 4294967294);
  top.TopAdd(3, zolm::EnteredName(std::string(40, 'z')), 30);
  TTopTable restored;
  // A stale entry in the target shows that GetT replaces every place the packing covers.
  restored.TopAdd(1, "Stale", 999);
  restored.GetT(top.MakeT());
  EXPECT_EQ(restored.MakeT(), top.MakeT());
  EXPECT_EQ(restored.Entry(1, 0).Name, "a b");
  EXPECT_EQ(restored.Entry(2, 0).Score, 4294967294);
  EXPECT_EQ(restored.Entry(3, 0).Name, std::string(20, 'z'));
}

TEST(TopTablePacking, PacksThirtyEntriesOfNameAndScore) {
  TTopTable top;
  top.TopAdd(1, "Ann", 50);
  std::string expected = "Ann|50|";
  // Each of the 29 untouched places packs as an empty name and 0.
  for (int i = 1; i < 30; ++i) expected += "|0|";
  EXPECT_EQ(top.MakeT(), expected);
}

struct GetTCase {
  std::string vTS;
  std::vector<zolm::TTopEntry> firstOfLevel1;  // the entries GetT must leave at places 0, 1, 2
};

class GetTTest : public testing::TestWithParam<GetTCase> {};

TEST_P(GetTTest, TakesWhatThePackingHoldsAndKeepsTheRest) {
  TTopTable top;
  top.TopAdd(1, "Old1", 90);
  top.TopAdd(1, "Old2", 80);
  top.TopAdd(1, "Old3", 70);
  top.GetT(GetParam().vTS);
  for (int place = 0; place < 3; ++place) {
    EXPECT_EQ(top.Entry(1, place).Name, GetParam().firstOfLevel1[place].Name) << place;
    EXPECT_EQ(top.Entry(1, place).Score, GetParam().firstOfLevel1[place].Score) << place;
  }
}

// Unreadable, negative, NaN and infinite scores become 0, 12.9 is truncated to 12, and 1e300 is
// clamped to 4294967294. C then sits at place 2, above smaller scores, because GetT does not
// re-sort.
INSTANTIATE_TEST_SUITE_P(
    Packings, GetTTest,
    testing::Values(GetTCase{"", {{"Old1", 90}, {"Old2", 80}, {"Old3", 70}}},
                    GetTCase{"Ann|60|", {{"Ann", 60}, {"Old2", 80}, {"Old3", 70}}},
                    // an entry cut short keeps the old one
                    GetTCase{"Ann|60|Bob|5", {{"Ann", 60}, {"Old2", 80}, {"Old3", 70}}},
                    GetTCase{"Ann", {{"Old1", 90}, {"Old2", 80}, {"Old3", 70}}},
                    GetTCase{"||||", {{"", 0}, {"", 0}, {"Old3", 70}}},
                    GetTCase{"A|abc|B|-5|C|1e300|", {{"A", 0}, {"B", 0}, {"C", 4294967294}}},
                    GetTCase{"A|nan|B|12.9|C|inf|", {{"A", 0}, {"B", 12}, {"C", 0}}},
                    GetTCase{"A\tx|7|", {{"A x", 7}, {"Old2", 80}, {"Old3", 70}}}));

TEST(GetT, ExtraTextAfterThirtyEntriesIsIgnored) {
  TTopTable top;
  std::string vTS;
  for (int i = 0; i < 30; ++i) vTS += "N|" + std::to_string(i) + "|";
  top.GetT(vTS + "Over|9999|");
  // Entry 29 is the last place of level 3, so the thirty entries fill levels 1 to 3 in order, and
  // "Over|9999|" changes nothing.
  EXPECT_EQ(top.Entry(3, 9).Score, 29);
}

struct TitleCase {
  int level;
  std::string title;
};

class TopTitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(TopTitleTest, NamesTheLevel) { EXPECT_EQ(zolm::TopTitle(GetParam().level), GetParam().title); }

INSTANTIATE_TEST_SUITE_P(Levels, TopTitleTest,
                         testing::Values(TitleCase{1, "Top 10 (NOVICE)"}, TitleCase{2, "Top 10 (EXPERT)"},
                                         TitleCase{3, "Top 10 (MASTER)"}));

TEST(TopScoreText, AScoreOfZeroShowsEmpty) {
  // A score of 0 marks an empty place and is shown blank.
  EXPECT_EQ(zolm::TopScoreText(0), "");
  EXPECT_EQ(zolm::TopScoreText(30), "30");
}

}  // namespace
