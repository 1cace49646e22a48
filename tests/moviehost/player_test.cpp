/*
 * Tests the player widget `TShockwaveFlash` with a `ManualFrameClock` and a `ScriptedMovie`, which
 * the fixture hands over to the player while keeping raw pointers to both. Each test scripts the
 * movie's frames, quiet frames, idle or waiting flags and label commands, then steps the clock by
 * hand. It then checks the movie's log, its frame count, the clock's ticks per step or the areas
 * painted. Together the tests pin down frame pacing, the clock sleeping while the movie idles,
 * quiet frames grouped while the movie waits, commands and label calls held until a frame ends,
 * widget points mapped to stage units, and repaints limited to reported changes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <functional>

#include "ManualFrameClock.h"
#include "ScriptedMovie.h"
#include "ShockwaveFlash.h"

namespace {

using Log = std::vector<std::string>;

class PlayerTest : public testing::Test {
 protected:
  // The raw pointers are taken with `get()` before each `unique_ptr` is moved into the player,
  // because the moved-from pointer is null afterwards.
  PlayerTest() {
    auto clock = std::make_unique<ManualFrameClock>();
    Clock = clock.get();
    Player = std::make_unique<TShockwaveFlash>(nullptr, std::move(clock));
    auto movie = std::make_unique<ScriptedMovie>();
    Movie = movie.get();
    Player->SetMovie(std::move(movie));
    Player->resize(800, 600);
    // Every command lands in the movie's log, with whether the movie was
    // still inside its actions when it arrived.
    Player->OnFSCommand = [this](const std::string& command, const std::string&) {
      Movie->Log.push_back("command " + command + (Movie->InActions ? " inside" : ""));
    };
  }

  // Owned by `Player`, so this pointer stays valid only as long as `Player` lives.
  ManualFrameClock* Clock;
  ScriptedMovie* Movie;
  std::unique_ptr<TShockwaveFlash> Player;
};

TEST_F(PlayerTest, PlaysFrameByFrameAtTheMoviesRate) {
  EXPECT_FALSE(Clock->Running);
  Player->Play();
  EXPECT_TRUE(Player->IsPlaying());
  EXPECT_EQ(Clock->FramesPerSecond, 100);
  Clock->Step(3);
  EXPECT_EQ(Movie->Frame, 3);
  Player->StopPlay();
  Clock->Step();
  EXPECT_EQ(Movie->Frame, 3);
  EXPECT_FALSE(Player->IsPlaying());
}

// The first step runs frame 1, which goes idle and stops the clock, so the two later steps run
// nothing. Each of the six wakers restarts the clock for exactly one frame, which gives 1 + 6 = 7
// frames. After `StopPlay`, input no longer starts the clock.
TEST_F(PlayerTest, AnIdleMovieStopsTheClockUntilInputVariablesOrALabelCallCome) {
  Player->Play();
  Movie->IdleNow = true;
  Clock->Step(3);
  EXPECT_EQ(Movie->Frame, 1);
  EXPECT_FALSE(Clock->Running);
  EXPECT_TRUE(Player->IsPlaying());
  const std::vector<std::function<void()>> wakers = {
      [&] { Player->MouseMove(QPoint(5, 5)); }, [&] { Player->MouseDown(QPoint(5, 5)); },
      [&] { Player->MouseUp(QPoint(5, 5)); },   [&] { Player->KeyDown(Qt::Key_A, "a"); },
      [&] { Player->SetVariable("v", "1"); },   [&] { Player->TCallLabel("_root", "LStart"); }};
  for (const auto& wake : wakers) {
    wake();
    EXPECT_TRUE(Clock->Running);
    Clock->Step();
    EXPECT_FALSE(Clock->Running);
  }
  EXPECT_EQ(Movie->Frame, 7);
  Player->StopPlay();
  Player->MouseMove(QPoint(5, 5));
  EXPECT_FALSE(Clock->Running);
}

// A movie waiting for the player wakes it only when a picture changes: a
// frame that shows nothing new runs the next at once, within the clock's
// limit, so the frames keep their count and the ticks are fewer. Any other
// frame runs in a tick of its own, at its time.
TEST_F(PlayerTest, FramesThatShowNothingNewRunWithTheNextInOneTickOnlyWhileTheMovieWaits) {
  constexpr int Most = TTimerFrameClock::MostFramesPerTick;
  struct Case {
    bool Waiting;
    std::vector<int> Ticks;
  };
  // Traced for the waiting case: frame 1 is loud and takes 1 tick. Frames 2 and 3 are quiet and
  // run on into 4, making 3 frames. Frames 5 to 5+Most are Most+1 quiet frames, so the cap takes
  // Most of them. Frame 5+Most then runs into 6+Most, making 2, and frame 7+Most makes 1. The
  // total is 7+Most frames. Without waiting, every frame is a tick of its own.
  for (const Case& k : {Case{true, {1, 3, Most, 2, 1}}, Case{false, std::vector<int>(7 + Most, 1)}}) {
    SCOPED_TRACE(k.Waiting);
    // The fixture is shared by both cases, so play, ticks, frame count and quiet frames are reset
    // before each one.
    Player->StopPlay();
    Clock->Ticks.clear();
    Movie->Frame = 0;
    Movie->WaitingNow = k.Waiting;
    // Frames 2 and 3 are quiet, then a quiet run one longer than a tick takes.
    Movie->QuietFrames = {2, 3};
    for (int frame = 5; frame <= 5 + Most; ++frame) Movie->QuietFrames.insert(frame);
    const int frames = 7 + Most;
    Player->Play();
    Clock->Step(frames);
    EXPECT_EQ(Movie->Frame, frames);
    EXPECT_EQ(Clock->Ticks, k.Ticks);
  }
}

// Frame 2 sends command 104, which ends its tick, so the first tick holds frames 1 and 2. Later,
// frame 5 goes idle and stops the clock, so `Step(2)` runs only that one frame.
TEST_F(PlayerTest, AQuietFrameThatAsksTheHostOrGoesIdleEndsItsTick) {
  Movie->WaitingNow = true;
  Movie->QuietFrames = {1, 2, 3, 4, 5, 6};
  Movie->Frames[2] = {{"104"}};
  Player->Play();
  Clock->Step(4);
  EXPECT_EQ(Movie->Log, (Log{"frame 1", "frame 2", "command 104", "frame 3", "frame 4"}));
  EXPECT_EQ(Clock->Ticks, (std::vector<int>{2, 2}));

  Movie->IdleNow = true;
  Clock->Step(2);
  EXPECT_EQ(Movie->Frame, 5);
  EXPECT_FALSE(Clock->Running);
}

// Frames grouped ahead of their time do not delay the answer to input: the
// next frame is due within one interval.
TEST_F(PlayerTest, InputDuringAGroupedWaitIsAnsweredByTheNextFrame) {
  constexpr int Most = TTimerFrameClock::MostFramesPerTick;
  const std::vector<std::function<void()>> inputs = {
      [&] { Player->MouseMove(QPoint(5, 5)); }, [&] { Player->MouseDown(QPoint(5, 5)); },
      [&] { Player->MouseUp(QPoint(5, 5)); }, [&] { Player->KeyDown(Qt::Key_A, "a"); }};
  Movie->WaitingNow = true;
  // Every frame is quiet, so every tick runs Most frames and pushes `Due` Most intervals ahead.
  // Each input must pull it back to one interval.
  for (int frame = 1; frame <= 10 * Most; ++frame) Movie->QuietFrames.insert(frame);
  Player->Play();
  for (const auto& input : inputs) {
    ASSERT_EQ(Clock->TickOnce(), Most);
    ASSERT_EQ(Clock->Due - Clock->Now, Most * Clock->Interval);
    input();
    EXPECT_EQ(Clock->Due - Clock->Now, Clock->Interval);
  }
}

// Both commands come after frame 2 and before frame 3, and neither carries the "inside" mark, so
// they were delivered only once the frame's actions had ended.
TEST_F(PlayerTest, CommandsWaitUntilTheFrameHasFinished) {
  Movie->Frames[2] = {{"104"}, {"105"}};
  Player->Play();
  Clock->Step(3);
  EXPECT_EQ(Movie->Log, (Log{"frame 1", "frame 2", "command 104", "command 105", "frame 3"}));
}

// The first entry of frame 1 is a label call; it is logged after the frame and still ahead of
// command 7, keeping the queued order.
TEST_F(PlayerTest, LabelCallsOfTheMovieWaitUntilTheFrameHasFinished) {
  Movie->Frames[1] = {{"", "_root", "Again"}, {"7"}};
  Player->Play();
  Clock->Step();
  EXPECT_EQ(Movie->Log, (Log{"frame 1", "label _root Again", "command 7"}));
}

// The host's label call runs inside the handler, between "begin 10" and "end 10", but the label's
// own command 108 is delivered only after that handler returns.
TEST_F(PlayerTest, HostLabelCallRunsAtOnceAndItsCommandsFollowTheHandler) {
  Movie->Frames[1] = {{"10"}};
  Movie->LabelCommands["LStart"] = {"108"};
  Player->OnFSCommand = [this](const std::string& command, const std::string&) {
    Movie->Log.push_back("begin " + command);
    if (command == "10") Player->TCallLabel("_root", "LStart");
    Movie->Log.push_back("end " + command);
  };
  Player->Play();
  Clock->Step();
  EXPECT_EQ(Movie->Log,
            (Log{"frame 1", "begin 10", "label _root LStart", "end 10", "begin 108", "end 108"}));
}

// The clock step made inside the handler runs no frame, so the frame count rises only on the outer
// steps.
TEST_F(PlayerTest, NoFrameRunsWhileTheHostAnswersACommand) {
  Movie->Frames[1] = {{"100"}};
  // A message box of the host would run the event loop, and with it the clock.
  Player->OnFSCommand = [this](const std::string&, const std::string&) { Clock->Step(); };
  Player->Play();
  Clock->Step();
  EXPECT_EQ(Movie->Frame, 1);
  Clock->Step();
  EXPECT_EQ(Movie->Frame, 2);
}

// Stopping inside the first handler drops command 101, which is still queued, and leaves the clock
// stopped.
TEST_F(PlayerTest, StopDropsCommandsNotYetDelivered) {
  Movie->Frames[1] = {{"100"}, {"101"}};
  Player->OnFSCommand = [this](const std::string& command, const std::string&) {
    Movie->Log.push_back("command " + command);
    Player->StopPlay();
    Player->Stop();
  };
  Player->Play();
  Clock->Step();
  EXPECT_EQ(Movie->Log, (Log{"frame 1", "command 100"}));
  EXPECT_FALSE(Clock->Running);
}

// An unknown variable reads back as empty text.
TEST_F(PlayerTest, VariablesCrossAsText) {
  Player->SetVariable("vSC", "1234");
  EXPECT_EQ(Player->GetVariable("vSC"), "1234");
  EXPECT_EQ(Player->GetVariable("vNone"), "");
}

struct StageCase {
  QSize Widget;
  QPoint At;
  QPointF Stage;
};

class StageMappingTest : public PlayerTest, public testing::WithParamInterface<StageCase> {};

TEST_P(StageMappingTest, PointerReachesTheMovieInStageUnits) {
  const StageCase& c = GetParam();
  Player->resize(c.Widget);
  Player->MouseMove(c.At);
  const QPointF stage = Player->ToStage(c.At);
  EXPECT_NEAR(stage.x(), c.Stage.x(), 0.01);
  EXPECT_NEAR(stage.y(), c.Stage.y(), 0.01);
  EXPECT_EQ(Movie->Log.back(),
            "move " + std::to_string(qRound(c.Stage.x())) + "," + std::to_string(qRound(c.Stage.y())));
}

// The 800x600 stage is scaled to fit and centred. At 1000x600 the scale is 1 with a 100-pixel band
// on the left, so widget point (50,300) maps to (-50,300): points in a band are not clamped to the
// stage.
INSTANTIATE_TEST_SUITE_P(
    ShowAll, StageMappingTest,
    testing::Values(StageCase{{800, 600}, {296, 552}, {296, 552}},
                    StageCase{{400, 300}, {200, 150}, {400, 300}},
                    StageCase{{1024, 768}, {512, 384}, {400, 300}},
                    // Bands at the sides or above and below keep the stage's shape.
                    StageCase{{1000, 600}, {100, 0}, {0, 0}},
                    StageCase{{800, 800}, {800, 700}, {800, 600}},
                    StageCase{{1000, 600}, {50, 300}, {-50, 300}},
                    StageCase{{1600, 1000}, {800, 500}, {400, 300}}));

// At 400x300 the scale is 2, so (10,20) reaches the movie as 20,40. The right-button press is not
// delivered.
TEST_F(PlayerTest, MouseEventsOfTheLeftButtonReachTheMovie) {
  Player->resize(400, 300);
  const auto send = [&](QEvent::Type type, Qt::MouseButton button, QPointF at) {
    QMouseEvent event(type, at, Player->mapToGlobal(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(Player.get(), &event);
  };
  send(QEvent::MouseButtonPress, Qt::LeftButton, {10, 20});
  send(QEvent::MouseMove, Qt::NoButton, {30, 40});
  send(QEvent::MouseButtonRelease, Qt::LeftButton, {50, 60});
  send(QEvent::MouseButtonPress, Qt::RightButton, {70, 80});
  EXPECT_EQ(Movie->Log, (Log{"down 20,40", "move 60,80", "up 100,120"}));
}

// Each key is logged as its key code followed by its text; Backspace carries empty text.
TEST_F(PlayerTest, KeysReachTheMovie) {
  for (const auto& [key, text] : {std::pair{Qt::Key_A, "a"}, std::pair{Qt::Key_Backspace, ""}}) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(Player.get(), &event);
  }
  EXPECT_EQ(Movie->Log, (Log{"key 65 a", "key " + std::to_string(Qt::Key_Backspace) + " "}));
}

// The painted area is checked in stage units. It may exceed the 30x40 change by up to 3 pixels
// each way, which leaves room for rounding at the edges.
TEST_F(PlayerTest, RepaintsOnlyWhatTheMovieReportsChanged) {
  Player->resize(1000, 600);  // the stage at scale 1, 100 pixels from the left
  // Nothing changes from the start, not even for the pointer that the shown
  // player may find over it.
  Movie->Changes = QRegion();
  Player->show();
  QApplication::processEvents();
  Movie->PaintedAreas.clear();
  Player->Play();
  Clock->Step();
  QApplication::processEvents();
  EXPECT_TRUE(Movie->PaintedAreas.empty());

  Movie->Changes = QRegion(10, 20, 30, 40);
  Clock->Step();
  QApplication::processEvents();
  ASSERT_EQ(Movie->PaintedAreas.size(), 1u);
  const QRectF area = Movie->PaintedAreas[0];
  EXPECT_TRUE(area.contains(QRectF(10, 20, 30, 40))) << area.x() << "," << area.y();
  EXPECT_LE(area.width(), 33);
  EXPECT_LE(area.height(), 43);
}

// The points at x=50 and x=950 lie in the left and right bands, and must match and be dark, while
// the centre shows the stage.
TEST_F(PlayerTest, PaintsTheStageInsideDarkBands) {
  Player->resize(1000, 600);
  QImage image(Player->size(), QImage::Format_RGB32);
  Player->render(&image);
  EXPECT_EQ(image.pixelColor(500, 300), QColor(Qt::red));
  EXPECT_LT(image.pixelColor(50, 300).lightness(), 64);
  EXPECT_EQ(image.pixelColor(50, 300), image.pixelColor(950, 300));
}

}  // namespace
