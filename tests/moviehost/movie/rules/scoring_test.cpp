#include <set>

#include "GameFixture.h"

using namespace zolm;

namespace {

using ScoringTest = GameFixture;

// Row 1 of the test boards: n balls of colour 1 from column 1, then colour 2
// across the rest of the row so that the board stays hung.
std::string TopRow(int n) { return std::string(n, '1') + std::string(17 - n, '2'); }

}  // namespace

TEST_F(ScoringTest, AGroupScoresMoreForEachThreeBallsOfTheWave) {
  struct Case {
    int group;
    double score;
  };
  for (const Case& k : {Case{3, 30}, Case{4, 50}, Case{5, 70}, Case{6, 90}, Case{7, 120}}) {
    SCOPED_TRACE(k.group);
    const std::string top = TopRow(k.group - 1);
    Layout({top.c_str()});
    root.vSC = 0;
    Shoot(2, k.group - 1, 1);  // below the last ball of colour 1 (even row: hangs from it)
    EXPECT_EQ(root.vSC, k.score);
    EXPECT_EQ(root.vCC, cmNothing);
    EXPECT_EQ(Balls(), 17 - (k.group - 1));
    EXPECT_EQ(root.vLCur, 5);  // no foul
  }
}

TEST_F(ScoringTest, AGroupOfTwoIsAFoul) {
  Layout({TopRow(1).c_str()});
  root.vSC = 0;
  stage.sounds.clear();
  Shoot(2, 1, 1);
  EXPECT_EQ(root.vSC, 0);
  EXPECT_EQ(root.vLCur, 4);
  EXPECT_TRUE(stage.Called("F.bb5 play Hide"));
  ASSERT_FALSE(stage.sounds.empty());
  EXPECT_EQ(stage.sounds.front().sound, Sound::Connect);
  EXPECT_EQ(stage.sounds.front().pan, -87.5);
}

TEST_F(ScoringTest, AFoulsBallsDoNotCountTowardTheNextShot) {
  Layout({"10000000000000000"});
  Shoot(1, 2, 1);  // two of colour 1: a foul
  Layout({"11000000000000000"});
  root.BB[CellIndex(1, 5)].COL = 2;
  root.vSC = 0;
  Shoot(1, 6, 2);  // two of colour 2: a foul again, not a match of four
  EXPECT_EQ(root.vSC, 0);
  EXPECT_EQ(Balls(), 4);
}

TEST_F(ScoringTest, LooseBallsScoreTenTimesAndAPauseFollowsEachWave) {
  struct Case {
    int loose;
    double score;
  };
  for (const Case& k : {Case{1, 100}, Case{3, 300}, Case{4, 500}}) {
    SCOPED_TRACE(k.loose);
    // Colour 1 in columns 1 and 2 of row 1, colour 3 hanging below column 1
    // and nothing else: the third ball of colour 1 cuts the chain off.
    Layout({"11000000000000002"});
    for (int r = 2; r <= 1 + k.loose; ++r) root.BB[CellIndex(r, 1)].COL = 3;
    root.CC[2] = k.loose;
    root.vSC = 0;
    Shoot(1, 3, 1);
    EXPECT_EQ(root.vSC, 30 + k.score);
    EXPECT_EQ(Balls(), 1);
  }
}

TEST_F(ScoringTest, FiveFramesPassAfterEachWave) {
  Layout({"11000000000000002"});
  root.BB[CellIndex(2, 1)].COL = 3;
  root.BB[CellIndex(1, 3)].COL = 1;
  root.vBBI = CellIndex(1, 3);
  root.vCC = cmBRemoveCalc;
  // 16; three bangs and the empty list; 5 paused; 18; one bang and the empty
  // list; 5 paused; 12, 11 and 10.
  EXPECT_EQ(RunStates(), 1 + 4 + 5 + 1 + 2 + 5 + 3);
}

TEST_F(ScoringTest, TheBoardMovesAfterSixFivesFourThreeTwoAndOneFoulsThenSixAgain) {
  Layout({"12345612345612345", "61234561234561234"});
  std::vector<int> foulsPerMove;
  int fouls = 0;
  while (foulsPerMove.size() < 7) {
    ++fouls;
    game.DecLevelStep();
    ASSERT_NE(root.vCC, cmGameOver);
    if (root.vCC == cmBFDownCalc) {
      foulsPerMove.push_back(fouls);
      fouls = 0;
    }
  }
  EXPECT_EQ(foulsPerMove, (std::vector<int>{6, 5, 4, 3, 2, 1, 6}));
}

TEST_F(ScoringTest, LevelThreeAllowsOneFoulThenNoneThenOneAgain) {
  root.vLevel = 3;
  game.Start(true);
  EXPECT_EQ(root.vLCur, 1);
  Layout({"12345612345612345"});
  stage.calls.clear();
  game.DecLevelStep();
  EXPECT_EQ(root.vCC, cmBHideNext);
  EXPECT_TRUE(stage.Called("F.bb1 play Hide"));

  stage.calls.clear();
  game.DecLevelStep();
  EXPECT_EQ(root.vCC, cmBFDownCalc);
  EXPECT_EQ(root.vLCur, 0);
  EXPECT_TRUE(stage.Called("F.bb1 stop Blank"));
  EXPECT_EQ(LowestRow(), 2);

  stage.calls.clear();
  game.DecLevelStep();
  EXPECT_EQ(root.vCC, cmBFDownCalc);
  EXPECT_EQ(root.vLCur, 1);
  EXPECT_TRUE(stage.Called("F.bb1 play Show"));
  EXPECT_EQ(LowestRow(), 3);
}

TEST_F(ScoringTest, EveryGoneColourAddsARowToAPenalty) {
  struct Case {
    int level;
    const char* top;  // the colours in play
    int lowestAfter;
    int allowance;
  };
  const Case cases[] = {
      {1, "12341234123412341", 1 + 3, 3},   // two colours gone: three rows, allowance 5 - 2
      {3, "11111111111111111", 1 + 6, 0},   // five gone on level 3: six rows, no allowance
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.top);
    root.vLevel = k.level;
    game.Start(true);
    Layout({k.top});
    root.vLCur = 0;
    game.DecLevelStep();
    EXPECT_EQ(LowestRow(), k.lowestAfter);
    EXPECT_EQ(root.vLCur, k.allowance);
    EXPECT_EQ(root.vCC, cmBFDownCalc);
    for (const Cell& cell : root.BB)
      if (cell.COL > 0) {
        EXPECT_GT(root.CC[cell.COL - 1], 0);
      }
  }
}

TEST_F(ScoringTest, ABallInTheLastRowLosesTheGame) {
  struct Case {
    const char* why;
    int foulsLeft;
    int lowest;  // the lowest row of balls before the foul
  };
  for (const Case& k : {Case{"the foul leaves a ball in row 16", 3, 16}, Case{"new rows reach row 16", 0, 15}}) {
    SCOPED_TRACE(k.why);
    game.Start(true);
    Layout({"12345612345612345"});
    for (int r = 2; r <= k.lowest; ++r) root.BB[CellIndex(r, 1)].COL = 1;
    root.vLCur = k.foulsLeft;
    root.vBonusF = true;
    game.DecLevelStep();
    EXPECT_EQ(root.vCC, cmGameOver);
    EXPECT_FALSE(root.vBonusF);
    game.Act();
    EXPECT_EQ(root.vBonus, 0);
    EXPECT_EQ(root.vCC, cmBangAll);
    EXPECT_TRUE(stage.Called("open _go"));
  }
}

TEST_F(ScoringTest, ClearingTheBoardDoublesTheScoreAndEndsTheGame) {
  Layout({"11000000000000000"});
  root.vSC = 1000;
  stage.sounds.clear();
  Shoot(1, 3, 1);
  EXPECT_EQ(root.vCC, cmGameOver);
  const int next = root.vBNextCol;
  game.Act();
  EXPECT_EQ(root.vBNextCol, next);  // no next ball made
  EXPECT_EQ(root.vSC, 1030);
  EXPECT_EQ(root.vBonus, 1030);
  EXPECT_EQ(root.vCC, cmNothing);
  EXPECT_TRUE(root.vDialog);
  ASSERT_FALSE(stage.sounds.empty());
  EXPECT_EQ(stage.sounds.back().sound, Sound::GameOver);

  // The dialog closing without a new game leaves the game ended.
  root.vDialog = false;
  game.MouseDown(300, 300);
  EXPECT_EQ(root.vCC, cmNothing);
  game.Start(true);
  game.MouseDown(300, 300);
  EXPECT_EQ(root.vCC, cmBMCalc);
}

TEST_F(ScoringTest, ALoneBallInTheTopLeftCornerKeepsTheGameGoing) {
  Layout({"10000000000000000"});
  EXPECT_EQ(game.BFRemoveCalc(), 0);
  root.vCC = cmBMakeNext;
  game.Act();
  EXPECT_EQ(root.vCC, cmNothing);
  EXPECT_FALSE(root.vBonusF);
}

TEST_F(ScoringTest, NewBallsTakeOnlyColoursStillInPlay) {
  struct Case {
    std::array<int, cColours> counts;
    std::vector<int> allowed;
  };
  const Case cases[] = {
      {{0, 0, 3, 0, 0, 0}, {3}},
      {{1, 0, 0, 0, 0, 2}, {1, 6}},
  };
  for (const Case& k : cases) {
    root.CC = k.counts;
    std::set<int> drawn;
    for (int n = 0; n < 200; ++n) drawn.insert(game.RColor());
    EXPECT_EQ(std::vector<int>(drawn.begin(), drawn.end()), k.allowed);
    int counted = 0;
    for (int c : root.CC) counted += c;
    int before = 0;
    for (int c : k.counts) before += c;
    EXPECT_EQ(counted, before + 200);
  }
}

TEST_F(ScoringTest, TheScoreDisplayHidesLeadingZerosAndKeepsSevenDigits) {
  struct Case {
    double score;
    const char* digits;  // d6 to d0, '-' hidden
  };
  for (const Case& k : {Case{0, "------0"}, Case{30, "-----30"}, Case{1000000, "1000000"},
                        Case{12345678, "2345678"}}) {
    stage.calls.clear();
    game.ShowScore(k.score, "_sc");
    for (int d = 0; d < 7; ++d) {
      const char shown = k.digits[6 - d];
      const std::string clip = "_sc.d" + std::to_string(d);
      EXPECT_TRUE(stage.Called(clip + (shown == '-' ? " hidden" : " shown"))) << k.score << " " << clip;
      if (shown != '-') {
        EXPECT_TRUE(stage.Called(clip + " frame " + std::to_string(shown - '0' + 1)));
      }
    }
  }
}
