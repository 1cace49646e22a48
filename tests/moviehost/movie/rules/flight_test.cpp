#include <algorithm>

#include "GameFixture.h"

using namespace zolm;

namespace {

struct Flight {
  int target;       // vBBI
  int simulated;    // vTC after the path was worked out
  int frames;       // frames in state 15 up to the attachment
  int wallSounds;   // bounces the real flight played
  int finalTC;
};

class FlightTest : public GameFixture {
 protected:
  Flight Fly(double angle) {
    root.vAngle = angle;
    root.vCC = cmBMCalc;
    game.Act();
    Flight f{root.vBBI, root.vTC, 0, 0, 0};
    stage.sounds.clear();
    while (root.vCC == cmBM && f.frames < 5000) {
      game.Act();
      ++f.frames;
    }
    for (const RecordingStage::SoundPlay& s : stage.sounds)
      if (s.sound == Sound::Start && (s.pan == 100 || s.pan == -100)) ++f.wallSounds;
    f.finalTC = root.vTC;
    return f;
  }
};

}  // namespace

TEST_F(FlightTest, AnglesOnAnEmptyBoard) {
  struct Case {
    double angle;
    int r, c, bounces, frames, wallSounds, finalTC;
  };
  const Case cases[] = {
      {0, 1, 9, 0, 89, 0, 0},      // straight up the launcher's column
      {10, 1, 12, 0, 89, 0, 0},
      {-10, 1, 6, 0, 89, 0, 0},
      {30, 1, 17, 1, 89, 1, 0},
      {45, 1, 10, 1, 90, 1, 0},
      {60, 1, 3, 2, 150, 2, 0},
      {78, 1, 17, 5, 409, 5, 0},  // right wall first
      {-78, 1, 2, 5, 408, 5, 0},
      // Homing onto the corner cell at x = 40 bounces once more than worked out.
      {-25, 1, 1, 0, 91, 1, -1},
      {-27, 1, 1, 1, 86, 2, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.angle);
    Layout({});
    const Flight f = Fly(k.angle);
    EXPECT_EQ(f.target, CellIndex(k.r, k.c));
    EXPECT_EQ(f.simulated, k.bounces);
    EXPECT_EQ(f.frames, k.frames);
    EXPECT_EQ(f.wallSounds, k.wallSounds);
    EXPECT_EQ(f.finalTC, k.finalTC);
    EXPECT_EQ(root.vCC, cmBRemoveCalc);
    EXPECT_EQ(root.BB[f.target].COL, root.vBCurCol);
  }
}

TEST_F(FlightTest, StopsBesideAndBelowTheBallsItMeets) {
  struct Case {
    const char* why;
    int r, c;  // the one ball on the board
    double angle;
    int targetR, targetC, frames;
  };
  const Case cases[] = {
      {"touches the ball above", 5, 9, 0, 6, 9, 62},
      {"touches the ball to the left", 2, 8, 0, 2, 9, 84},
      // Enters the occupied cell first and comes back to the last free one.
      {"occupied cell", 2, 3, -19, 3, 4, 78},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    Layout({});
    root.BB[CellIndex(k.r, k.c)].COL = 2;
    const Flight f = Fly(k.angle);
    EXPECT_EQ(f.target, CellIndex(k.targetR, k.targetC));
    EXPECT_EQ(f.frames, k.frames);
  }
}

TEST_F(FlightTest, AttachingSwapsTheFlyingClipWithTheCellsEmptyOne) {
  Layout({});
  const int flying = root.vBCur;
  const int cellClip = root.BB[CellIndex(1, 9)].N;
  stage.commands.clear();
  Fly(0);
  EXPECT_EQ(root.BB[CellIndex(1, 9)].N, flying);
  EXPECT_EQ(root.vBCur, cellClip);
  EXPECT_TRUE(stage.Called(BallClip(flying) + " at 296.000000,40.000000"));
  EXPECT_EQ(stage.commands, (std::vector<int>{107, 108}));
}

TEST_F(FlightTest, AimFollowsThePointerWithinItsClamps) {
  struct Case {
    double x, y, angle;
  };
  const Case cases[] = {
      {296, 400, 0},        // straight up
      {396, 452, 45},
      {200, 552, 78},       // exactly left of the launcher aims right
      {200, 600, 78},       // below, on the left
      {200, 551.9, -78},    // just above the horizontal on the left
      {400, 552, 78},
      {296, 552, 78},       // on the launcher itself
  };
  for (const Case& k : cases) {
    game.MouseMove(k.x, k.y);
    EXPECT_NEAR(root.vAngle, k.angle, 1e-9) << k.x << "," << k.y;
  }
  EXPECT_EQ(stage.commands.back(), 105);
}

TEST_F(FlightTest, ClicksFireOnlyInsideTheFieldWhileTheGameWaits) {
  struct Case {
    const char* why;
    double x, y;
    int state;
    bool dialog, ended;
    int expectedState;
    bool drag;
  };
  const Case cases[] = {
      {"inside, waiting", 300, 300, cmNothing, false, false, cmBMCalc, false},
      {"corner of the field", 24, 24, cmNothing, false, false, cmBMCalc, false},
      {"far corner of the field", 584, 504, cmNothing, false, false, cmBMCalc, false},
      {"below the field", 300, 504.5, cmNothing, false, false, cmNothing, true},
      {"right of the field", 584.5, 300, cmNothing, false, false, cmNothing, true},
      {"a ball flies", 300, 300, cmBM, false, false, cmBM, false},
      {"a dialog is open", 300, 300, cmNothing, true, false, cmNothing, false},
      {"the game has ended", 300, 300, cmNothing, false, true, cmNothing, false},
      {"outside while a ball flies", 700, 300, cmBM, false, false, cmBM, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    root.vCC = k.state;
    root.vDialog = k.dialog;
    root.vGameEnded = k.ended;
    stage.commands.clear();
    game.MouseDown(k.x, k.y);
    EXPECT_EQ(root.vCC, k.expectedState);
    EXPECT_EQ(stage.commands, k.drag ? std::vector<int>{104} : std::vector<int>{});
  }
}

namespace {

// Only a press fires: from a loss through its explosions and into the next
// game, however many frames run, no state starts a shot by itself.
TEST_F(FlightTest, NoFrameFiresAfterALossWithoutAPress) {
  root.vBonusF = false;
  root.vCC = cmGameOver;
  for (int frame = 0; frame < 300; ++frame) game.Act();
  ASSERT_EQ(root.vCC, cmBangAll);
  game.MouseDown(300, 300);
  EXPECT_EQ(root.vCC, cmBangAll);
  game.Start(true);
  root.vDialog = false;
  stage.commands.clear();
  for (int frame = 0; frame < 1000; ++frame) game.Act();
  EXPECT_EQ(root.vCC, cmNothing);
  EXPECT_EQ(std::count(stage.commands.begin(), stage.commands.end(), 107), 0);
  game.MouseDown(300, 300);
  EXPECT_EQ(root.vCC, cmBMCalc);
}

}  // namespace
