#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QTemporaryDir>
#include <algorithm>

#include "AppFolder.h"
#include "MainWindow.h"
#include "Mouse.h"
#include "SaveFile.h"
#include "Shell.h"
#include "ZolmPlayer.h"

namespace {

int Count(const std::vector<std::string>& commands, const std::string& command) {
  return static_cast<int>(std::count(commands.begin(), commands.end(), command));
}

int SoundsOf(const ZolmPlayer& zolm, const std::string& file) {
  return static_cast<int>(std::count_if(zolm.Sounds.begin(), zolm.Sounds.end(),
                                        [&](const ZolmPlayer::Sound& sound) { return sound.File == file; }));
}

// Shoots, at angles sweeping across the field, until the game ends.
void PlayToTheEnd(ZolmPlayer& zolm) {
  zolm.Step();
  for (int shot = 0; shot < 500 && !zolm.Root().vGameEnded; ++shot) {
    zolm.Click(QPoint(60 + (shot * 97) % 500, 300));
    ASSERT_GE(zolm.StepUntilIdle(), 0) << "shot " << shot;
  }
  ASSERT_TRUE(zolm.Root().vGameEnded);
}

TEST(ZolmGameTest, AWholeGameIsPlayedToItsEndAndTheNextStartsAfterIt) {
  ZolmPlayer zolm(11);
  zolm.StartUp();
  PlayToTheEnd(zolm);
  EXPECT_EQ(zolm.Root().vCC, zolm::cmBangAll);  // lost: the balls explode one by one
  EXPECT_TRUE(zolm.Root().vDialog);
  EXPECT_EQ(SoundsOf(zolm, "go.wav"), 1);
  EXPECT_GT(SoundsOf(zolm, "bang.wav"), 0);
  EXPECT_GT(zolm.Root().vSC, 0);
  // Each 107 is followed by a 108; the start and the end of the game send one more each.
  EXPECT_EQ(Count(zolm.Commands, "107") + 2, Count(zolm.Commands, "108"));
  const TClipRef dialog = zolm.Clip("wgo");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(QPointF(dialog->X(), dialog->Y()), QPointF(250, 175));  // centred
  EXPECT_EQ(zolm.Clip("wgo.sTotal.d0")->CurrentFrame() - 1, static_cast<int>(zolm.Root().vSC) % 10);

  zolm.Step(400);  // the board explodes; a finished game is never shot at again
  zolm.Click(QPoint(296, 300));
  zolm.Step();
  EXPECT_EQ(zolm.Root().vCC, zolm::cmBangAll);

  zolm.Click(QPoint(400, 395));  // OK: the score enters the empty top table
  EXPECT_EQ(zolm.Clip("wgo"), nullptr);
  zolm.Step();
  ASSERT_NE(zolm.Clip("wen"), nullptr);
  zolm.Click(zolm.Clip("wen.btCancel")->WorldTransform().map(QPointF()).toPoint());  // no name: the next game
  EXPECT_EQ(zolm.Clip("wen"), nullptr);
  EXPECT_FALSE(zolm.Root().vDialog);
  EXPECT_FALSE(zolm.Root().vGameEnded);
  EXPECT_EQ(zolm.Root().vSC, 0);
  EXPECT_EQ(SoundsOf(zolm, "down.wav"), 2);
}

TEST(ZolmGameTest, TheDialogsTitleBarDragsItWithinTheStage) {
  // One shot into the gap between two balls of its colour clears the board.
  std::string board(zolm::cCells, '0');
  board[zolm::CellIndex(1, 8)] = board[zolm::CellIndex(1, 10)] = '1';
  ZolmPlayer zolm(12, {{"vZolm", board}});
  zolm.StartUp();
  zolm.Step();
  zolm.Click(QPoint(296, 300));
  ASSERT_GE(zolm.StepUntilIdle(), 0);
  for (int frame = 0; frame < 100 && !zolm.Clip("wgo"); ++frame) zolm.Step();
  const TClipRef dialog = zolm.Clip("wgo");
  ASSERT_NE(dialog, nullptr);
  zolm.MoveTo(QPoint(300, 190));
  zolm.Player->MouseDown(QPoint(300, 190));
  zolm.MoveTo(QPoint(310, 200));
  EXPECT_EQ(QPointF(dialog->X(), dialog->Y()), QPointF(260, 185));
  zolm.MoveTo(QPoint(-400, -400));
  EXPECT_EQ(QPointF(dialog->X(), dialog->Y()), QPointF(0, 0));
  zolm.MoveTo(QPoint(2000, 2000));
  EXPECT_EQ(QPointF(dialog->X(), dialog->Y()), QPointF(500, 350));
  zolm.Player->MouseUp(QPoint(2000, 2000));
  zolm.MoveTo(QPoint(300, 300));
  EXPECT_EQ(QPointF(dialog->X(), dialog->Y()), QPointF(500, 350));
}

TEST(ZolmButtonsTest, PointingAtAWindowButtonHoldsTheSparkle) {
  ZolmPlayer zolm(13);
  zolm.StartUp();
  zolm.Step();
  zolm.MoveTo(QPoint(632, 80));
  EXPECT_EQ(zolm.Root().vFPS, 1000);
  zolm.MoveTo(QPoint(300, 300));
  EXPECT_EQ(zolm.Root().vFPS, 0);
}

TEST(ZolmButtonsTest, ThePointerLeavingThePlayerFromAButtonLeavesTheButtonToo) {
  struct Case {
    const char* What;
    QPoint Cursor;  // where the window system puts the pointer, in the player's units
  };
  for (const Case k : {Case{"straight out over the top edge", {732, -30}},
                       Case{"reported still inside, as behind another window", {732, 16}}}) {
    ZolmPlayer zolm(13);
    zolm.StartUp();
    zolm.Step();
    zolm.MoveTo(QPoint(732, 16));  // grow
    ASSERT_EQ(zolm.Root().vFPS, 1000);
    const QPoint cursor = zolm.Player->mapToGlobal(k.Cursor);
    platform::SetCursorPosSource([cursor] { return TPoint{cursor.x(), cursor.y()}; });
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(zolm.Player.get(), &leave);
    platform::SetCursorPosSource(nullptr);
    EXPECT_EQ(zolm.Root().vFPS, 0) << k.What;
    EXPECT_FALSE(zolm.Clip("btGrow")->Over()) << k.What;
    // Coming back in, as after a window that grew under a still pointer, is a move.
    const QPoint newGame(632, 80);
    QEnterEvent enter(newGame, newGame, zolm.Player->mapToGlobal(newGame));
    QCoreApplication::sendEvent(zolm.Player.get(), &enter);
    EXPECT_EQ(zolm.Root().vFPS, 1000) << k.What;
  }
}

struct ButtonCase {
  const char* Name;
  QPoint At;
  const char* Command;  // sent on release; empty: none
  bool Clicks;          // the click sound
};

class ZolmWindowButtonTest : public testing::TestWithParam<ButtonCase> {};

TEST_P(ZolmWindowButtonTest, ActsOnReleaseWithItsSound) {
  ZolmPlayer zolm(14);
  platform::SetShellOpenHandler([](const std::string&) { return true; });
  zolm.StartUp();
  zolm.StepUntilIdle();
  zolm.Commands.clear();
  zolm.Sounds.clear();
  zolm.MoveTo(GetParam().At);
  zolm.Player->MouseDown(GetParam().At);
  EXPECT_EQ(Count(zolm.Commands, "100") + Count(zolm.Commands, "101") + Count(zolm.Commands, "102") +
                Count(zolm.Commands, "103"),
            0);
  zolm.Player->MouseUp(GetParam().At);
  if (*GetParam().Command) {
    EXPECT_EQ(Count(zolm.Commands, GetParam().Command), 1);
  }
  EXPECT_EQ(SoundsOf(zolm, "down.wav"), GetParam().Clicks ? 1 : 0);
  platform::SetShellOpenHandler(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ZolmWindowButtonTest,
                         testing::Values(ButtonCase{"Close", {784, 16}, "100", false},
                                         ButtonCase{"Minimise", {758, 16}, "101", false},
                                         ButtonCase{"Grow", {732, 16}, "102", false},
                                         ButtonCase{"Shrink", {706, 16}, "103", false},
                                         ButtonCase{"NewGame", {632, 80}, "108", true},
                                         ButtonCase{"MoreGames", {752, 144}, "", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// MORE and BEST open their pages at once; a refusal reaches the host once the
// click's actions, with their sound, have finished.
TEST(ZolmButtonsTest, APageNoBrowserOpensIsReportedAfterTheClick) {
  ZolmPlayer zolm(16);
  std::vector<std::string> opened;
  platform::SetShellOpenHandler([&](const std::string& url) {
    opened.push_back(url);
    return false;
  });
  std::vector<std::string> reported;
  int soundsAtReport = -1;
  zolm.Player->OnURLNotOpened = [&](const std::string& url) {
    reported.push_back(url);
    soundsAtReport = SoundsOf(zolm, "down.wav");
  };
  zolm.StartUp();
  zolm.StepUntilIdle();
  zolm.Click(QPoint(752, 144));
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(soundsAtReport, 1) << "the MORE click's sound comes after its page is opened";
  zolm.Click(QPoint(640, 168));
  const TClipRef best = zolm.Clip("wtop.btBest");
  ASSERT_TRUE(best);
  zolm.Click(best->WorldTransform().map(QPointF()).toPoint());
  platform::SetShellOpenHandler(nullptr);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(reported, opened);
  EXPECT_EQ(soundsAtReport, SoundsOf(zolm, "down.wav"));
}

TEST(ZolmButtonsTest, CloseAndShrinkDoNothingWhileABallFlies) {
  ZolmPlayer zolm(15);
  zolm.StartUp();
  zolm.StepUntilIdle();
  zolm.Click(QPoint(296, 300));
  zolm.Step(3);
  ASSERT_EQ(zolm.Root().vCC, zolm::cmBM);
  zolm.Click(QPoint(784, 16));
  zolm.Click(QPoint(706, 16));
  EXPECT_EQ(Count(zolm.Commands, "100") + Count(zolm.Commands, "103"), 0);
}

TEST(ZolmButtonsTest, CloseAfterANameEntryStartsANewGameBeforePacking) {
  ZolmPlayer zolm(16);
  zolm.StartUp();
  zolm.StepUntilIdle();
  zolm.Root().vRestart = true;
  zolm.Root().vSC = 900;
  zolm.Click(QPoint(784, 16));
  EXPECT_EQ(Count(zolm.Commands, "100"), 1);
  EXPECT_EQ(zolm.Root().vSC, 0);
  EXPECT_EQ(zolm.Player->GetVariable("vSC"), "0");
  EXPECT_EQ(zolm.Player->GetVariable("vZolm").size(), 323u);
  EXPECT_EQ(zolm.Player->GetVariable("vTS").size(), 90u);  // 30 empty entries: "|0|" each
}

// 15 full rows in which no two touching balls share a colour: a shot sticks
// in the bottom row without a match, a foul that loses.
std::string LosingBoard() {
  std::string board(zolm::cCells, '0');
  for (int r = zolm::cFirstRow; r <= 15; ++r)
    for (int c = zolm::cFirstColumn; c <= zolm::cLastColumn; ++c)
      board[zolm::CellIndex(r, c)] = static_cast<char>('1' + (2 * c + (r % 2 == 0) + 3 * r + 1) / 2 % 3);
  return board;
}

// Only a press in the field fires. After a loss whose OK comes at once, while
// the balls explode, the next game started from the top table's Play or the
// name dialog's Cancel waits for one: through the player, whose frames run
// together while the movie waits for the player. A double-click on the button
// that starts the game is the button's: its second press fires nothing.
struct NextGameCase {
  const char* Name;
  bool Play;
  bool DoubleClick;
};

class ZolmNextGameTest : public testing::TestWithParam<NextGameCase> {};

TEST_P(ZolmNextGameTest, AfterALossFiresNothingByItself) {
  const NextGameCase& how = GetParam();
  ZolmPlayer zolm(18, {{"vZolm", LosingBoard()}, {"vSC", "100"}});
  zolm.StartUp();
  zolm.Step();
  zolm.Click(QPoint(100, 300));
  for (int frame = 0; frame < 500 && !zolm.Clip("wgo"); ++frame) zolm.Step();
  ASSERT_TRUE(zolm.Clip("wgo"));
  zolm.Step(20);
  ASSERT_EQ(zolm.Root().vCC, zolm::cmBangAll);
  zolm.Click(QPoint(400, 395));  // OK
  for (int frame = 0; frame < 100 && !zolm.Clip("wen"); ++frame) zolm.Step();
  ASSERT_TRUE(zolm.Clip("wen"));
  zolm.Player->KeyDown(Qt::Key_A, "A");
  zolm.Step(50);
  const auto press = [&](QPoint at) { how.DoubleClick ? zolm.DoubleClick(at) : zolm.Click(at); };
  if (how.Play) {
    zolm.Click(QPoint(330, 403));  // OK
    ASSERT_TRUE(zolm.Clip("wtop"));
    zolm.Step(50);
    press(QPoint(330, 468));  // Play
  } else {
    press(QPoint(470, 403));  // Cancel
  }
  ASSERT_FALSE(zolm.Root().vGameEnded);
  ASSERT_FALSE(zolm.Root().vDialog);
  const std::size_t commands = zolm.Commands.size();
  zolm.Step(300);
  EXPECT_EQ(zolm.Root().vCC, zolm::cmNothing);
  EXPECT_EQ(zolm.Root().vLCur, zolm.Root().vLMax);
  EXPECT_EQ(std::count(zolm.Commands.begin() + static_cast<std::ptrdiff_t>(commands), zolm.Commands.end(), "107"), 0);
  zolm.DoubleClick(QPoint(330, 300));
  EXPECT_EQ(zolm.Root().vCC, zolm::cmBMCalc);  // and a press in the field fires
}

INSTANTIATE_TEST_SUITE_P(PlayOrCancel, ZolmNextGameTest,
                         testing::Values(NextGameCase{"ThePlayOfTheTopTable", true, false},
                                         NextGameCase{"TheCancelOfTheName", false, false},
                                         NextGameCase{"ADoubleClickOnPlay", true, true},
                                         NextGameCase{"ADoubleClickOnCancel", false, true}),
                         [](const testing::TestParamInfo<NextGameCase>& info) { return std::string(info.param.Name); });

// Through the host window: the close button saves, and the next start
// resumes the board and the score exactly.
class ZolmSaveTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    platform::SetDataFolderForTests(Folder.path().toStdString());
  }
  void TearDown() override { platform::SetDataFolderForTests(""); }

  struct Window {
    ManualFrameClock* Clock;
    TZolmMovie* Movie;
    std::unique_ptr<TfmMain> Form;
  };

  static Window Open(std::uint32_t seed) {
    auto clock = std::make_unique<ManualFrameClock>();
    auto movie = std::make_unique<TZolmMovie>(seed);
    Window window{clock.get(), movie.get(), nullptr};
    window.Form = std::make_unique<TfmMain>(std::move(movie), std::move(clock));
    window.Form->show();
    window.Clock->Step(40);
    QApplication::processEvents();
    return window;
  }

  // A stage point in the player's own pixels.
  static QPoint At(const TfmMain& form, QPointF stage) {
    const double scale = std::min(form.width() / 800.0, form.height() / 600.0);
    return QPoint(static_cast<int>((form.width() - 800 * scale) / 2 + stage.x() * scale),
                  static_cast<int>((form.height() - 600 * scale) / 2 + stage.y() * scale));
  }

  // A click at the stage point, which fires, then frames until the shot has ended.
  static void Shoot(Window& window, QPointF at) {
    Click(window, at);
    EXPECT_EQ(window.Movie->Root().vCC, zolm::cmBMCalc);
    for (int frame = 0; frame < 2000 && window.Movie->Root().vCC != zolm::cmNothing; ++frame) window.Clock->Step();
  }

  static void Click(Window& window, QPointF stage) {
    const QPoint at = At(*window.Form, stage);
    window.Form->sf->MouseMove(at);
    window.Form->sf->MouseDown(at);
    window.Form->sf->MouseUp(at);
  }

  static std::string Board(const Window& window) {
    std::string board;
    for (const zolm::Cell& cell : window.Movie->Root().BB) board += static_cast<char>('0' + cell.COL);
    return board;
  }

  QTemporaryDir Folder;
};

// The desktop's close (the window manager's, or a signal's through it) during
// a flight is not refused: the ball in flight is dropped and the board is
// saved as it stood before the shot.
TEST_F(ZolmSaveTest, ADesktopCloseDuringAFlightSavesTheBoardAsItWasBeforeTheShot) {
  std::string board;
  double score = 0;
  {
    Window first = Open(17);
    first.Clock->Step();
    for (int shot = 0; shot < 8; ++shot) Shoot(first, QPointF(80 + shot * 60, 300));
    ASSERT_FALSE(first.Movie->Root().vGameEnded);
    board = Board(first);
    score = first.Movie->Root().vSC;
    Click(first, QPointF(300, 300));
    for (int frame = 0; frame < 100 && first.Movie->Root().vCC != zolm::cmBM; ++frame) first.Clock->Step();
    ASSERT_EQ(first.Movie->Root().vCC, zolm::cmBM);
    EXPECT_TRUE(first.Form->close());
    EXPECT_FALSE(first.Form->isVisible());
  }
  Window second = Open(20);
  EXPECT_EQ(Board(second), board);
  EXPECT_EQ(second.Movie->Root().vSC, score);
  EXPECT_GT(score, 0);
}

// A desktop close with a dialog of the movie open saves what the close button
// would save from there: the cleared board of the game-over dialog with its
// score, which the next start plays on; a fresh board once a name is entered.
TEST_F(ZolmSaveTest, ADesktopCloseFromTheEndOfAGameSavesWhatTheCloseButtonWould) {
  {
    Window first = Open(21);
    first.Clock->Step();
    zolm::Root& root = first.Movie->Root();
    for (zolm::Cell& cell : root.BB) cell.COL = 0;
    root.vSC = 1230;
    root.vCC = zolm::cmBMakeNext;  // the last ball has gone
    first.Clock->Step(3);
    ASSERT_TRUE(first.Movie->Stage().Find("wgo"));
    EXPECT_TRUE(first.Form->close());
  }
  {
    Window second = Open(22);
    zolm::Root& root = second.Movie->Root();
    EXPECT_EQ(Board(second), std::string(zolm::cCells, '0'));
    EXPECT_EQ(root.vSC, 1230);
    second.Clock->Step();
    Shoot(second, QPointF(300, 300));
    EXPECT_EQ(root.vCC, zolm::cmNothing);
    EXPECT_FALSE(root.vGameEnded);
    EXPECT_EQ(std::count_if(root.BB.begin(), root.BB.end(), [](const zolm::Cell& c) { return c.COL > 0; }), 1);

    root.vRestart = true;  // the top table after a name entry
    EXPECT_TRUE(second.Form->close());
  }
  Window third = Open(23);
  EXPECT_EQ(third.Movie->Root().vSC, 0);
  EXPECT_EQ(Board(third).find_first_not_of('0'), static_cast<std::size_t>(zolm::CellIndex(1, 1)));
  EXPECT_EQ(Board(third).find_last_not_of('0'), static_cast<std::size_t>(zolm::CellIndex(9, 17)));
}

// A lost game is never resumed: a desktop close while its balls explode
// saves a new game at score 0, whatever the explosions have left.
TEST_F(ZolmSaveTest, ADesktopCloseWhileALostGameExplodesSavesANewGame) {
  {
    Window first = Open(24);
    first.Clock->Step();
    zolm::Root& root = first.Movie->Root();
    root.vSC = 640;
    root.vBonusF = false;
    root.vCC = zolm::cmGameOver;
    first.Clock->Step(3);
    ASSERT_TRUE(first.Movie->Stage().Find("wgo"));
    first.Clock->Step(300);
    ASSERT_EQ(root.vCC, zolm::cmBangAll);
    EXPECT_TRUE(first.Form->close());
  }
  Window second = Open(25);
  EXPECT_EQ(second.Movie->Root().vSC, 0);
  EXPECT_FALSE(second.Movie->Root().vGameEnded);
  const std::string board = Board(second);
  EXPECT_EQ(board.find_first_not_of('0'), static_cast<std::size_t>(zolm::CellIndex(1, 1)));
  EXPECT_EQ(board.find_last_not_of('0'), static_cast<std::size_t>(zolm::CellIndex(9, 17)));
  EXPECT_EQ(std::count(board.begin(), board.end(), '0'), zolm::cCells - 9 * 17);
}

TEST_F(ZolmSaveTest, TheCloseButtonSavesAndTheNextStartResumesBoardAndScore) {
  std::string board;
  double score = 0;
  {
    Window first = Open(17);
    first.Clock->Step();
    for (int shot = 0; shot < 8; ++shot) {
      const QPoint aim = At(*first.Form, QPointF(80 + shot * 60, 300));
      first.Form->sf->MouseMove(aim);
      first.Form->sf->MouseDown(aim);
      first.Form->sf->MouseUp(aim);
      for (int frame = 0; frame < 2000 && first.Movie->Root().vCC != zolm::cmNothing; ++frame) first.Clock->Step();
    }
    ASSERT_FALSE(first.Movie->Root().vGameEnded);
    const QPoint close = At(*first.Form, QPointF(784, 16));
    first.Form->sf->MouseMove(close);
    first.Form->sf->MouseDown(close);
    first.Form->sf->MouseUp(close);
    QApplication::processEvents();
    EXPECT_FALSE(first.Form->isVisible());
    board = first.Movie->Root().vZolm;
    score = first.Movie->Root().vSC;
  }
  ASSERT_TRUE(QFile::exists(QString::fromStdString(SaveFilePath())));
  ASSERT_EQ(board.size(), 323u);

  Window second = Open(18);
  std::string resumed;
  for (const zolm::Cell& cell : second.Movie->Root().BB) resumed += static_cast<char>('0' + cell.COL);
  EXPECT_EQ(resumed, board);
  EXPECT_EQ(second.Movie->Root().vSC, score);
  EXPECT_GT(score, 0);
}

}  // namespace
