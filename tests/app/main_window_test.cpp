/*
 * Drives the main window through MainWindowFixture. Keys go in through Press, and the fixture
 * records sounds, message boxes, confirmation questions and the tray icon, while Answer sets what
 * each confirmation returns. The tests play whole games and let nested event loops (modal boxes,
 * the row-by-row drop) run calls posted with QTimer::singleShot. They then check what the window
 * leaves behind: game-over state, timers, screen pixels, score records and window position.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "ImageBtn.h"
#include "MainWindowFixture.h"
#include "Name.h"
#include "Options.h"
#include "ScoreLists.h"
#include "ScoreRecord.h"
#include "ScoreWindow.h"
#include "Zazoza.h"
#include "support/MouseMessages.h"

namespace {

// The flag set the move sound is expected to carry, compared as a whole.
constexpr unsigned MoveFlags = platform::SND_FILENAME | platform::SND_NODEFAULT | platform::SND_ASYNC |
                               platform::SND_NOSTOP;

TEST_F(MainWindowTest, AWholeGamePlayedByKeysEndsInGameOver) {
  // A fresh game first stops any sound (an empty file name) and then plays the new-game sound.
  Start(Ini());
  ASSERT_FALSE(Window->GameOver());
  ASSERT_GE(Sounds.size(), 2u);
  EXPECT_EQ(Sounds[0].File, "");
  EXPECT_EQ(Sounds[1].File, "new.wav");

  // Six keys in a cycle, ending with a hard drop, so pieces stack until the game ends. The cap of
  // 5000 presses keeps a game that never ends from looping forever.
  const int script[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Space};
  int presses = 0;
  for (; !Window->GameOver() && presses < 5000; ++presses) Press(script[presses % 6]);
  ASSERT_TRUE(Window->GameOver()) << "after " << presses << " keys";

  // The fall timer is off once the game is over.
  EXPECT_FALSE(Window->Timer1->Enabled());
  const auto move = std::find_if(Sounds.begin(), Sounds.end(), [](const auto& s) { return s.File == "move.wav"; });
  ASSERT_NE(move, Sounds.end());
  EXPECT_EQ(move->Flags, MoveFlags);
  ASSERT_GE(Sounds.size(), 2u);
  EXPECT_EQ(Sounds[Sounds.size() - 2].File, "") << "what plays is stopped first";
  EXPECT_EQ(Sounds.back().File, "GameOver.wav");
  // The game-over message is expected only with a zero score. A positive score leads to the name
  // dialog instead, as a later test shows.
  if (Window->GameBoard->Score == 0) {
    EXPECT_EQ(Messages, std::vector<std::string>{SharedTexts::msgGameIsOver});
  }
  EXPECT_FALSE(Window->ModalDialogUp);

  // Any key but the function keys offers a new game; only No keeps the finished one.
  Answer = platform::TConfirmAnswer::No;
  // With No the finished game stays. With Closed, a box dismissed without an answer, the new game
  // starts. Both presses ask the same question.
  Press(Qt::Key_Shift);
  EXPECT_TRUE(Window->GameOver());
  Answer = platform::TConfirmAnswer::Closed;
  Press(Qt::Key_Left);
  EXPECT_FALSE(Window->GameOver());
  EXPECT_EQ(Questions, (std::vector<std::string>{SharedTexts::msgStartNewGame, SharedTexts::msgStartNewGame}));
  EXPECT_EQ(Sounds.back().File, "new.wav");
}

// The real box rather than the seam: whoever closes it without answering gets
// the new game.
TEST_F(MainWindowTest, TheRealStartNewGameBoxClosedWithoutAnAnswerStartsTheNewGame) {
  Start(Ini());
  Window->show();
  // Clearing the confirm handler makes the window show a real QMessageBox instead of answering
  // through the fixture.
  platform::SetConfirmHandler(nullptr);
  std::vector<std::string> asked;
  // Queues a zero-delay call that runs inside the box's own modal loop. It records the box's text
  // and applies how. If the box is still up, it ends it with No, so the test cannot hang and a
  // dismissal that did not land shows up as a kept game.
  const auto closeTheNextBox = [&asked](std::function<void(QMessageBox&)> how) {
    QTimer::singleShot(0, [&asked, how] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) {
        ADD_FAILURE() << "no box";
        return;
      }
      asked.push_back(box->text().toStdString());
      how(*box);
      if (box->isVisible()) box->done(QMessageBox::No);
    });
  };

  // A nonzero score makes the reset to 0 visible. F2 during a game asks first, and closing the box
  // starts the new game.
  Window->GameBoard->Score = 5;
  closeTheNextBox([](QMessageBox& box) { box.close(); });
  Press(Qt::Key_F2);
  EXPECT_EQ(Window->GameBoard->Score, 0) << "New during a game";

  // With Busy true the window treats the game as over, as in the closing test's "over" case, so
  // Left asks to start a new one. Escape sent to the box's focus widget dismisses the box without
  // an answer.
  Window->GameBoard->Busy = true;
  closeTheNextBox([](QMessageBox& box) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(box.focusWidget() ? box.focusWidget() : &box, &escape);
  });
  Press(Qt::Key_Left);
  EXPECT_FALSE(Window->GameOver()) << "a key after the game";
  EXPECT_EQ(asked, (std::vector<std::string>{SharedTexts::msgStartNewGame, SharedTexts::msgStartNewGame}));
}

// Fills the bottom row but under the falling piece's lowest cells, so its
// landing completes the row.
void PrepareOneLine(DroplaRoot& board) {
  // The lowest cells have the largest PieceDY, since rows count down to Rows - 1 at the bottom.
  // The variable lowest starts at 0 and only rises.
  int lowest = 0;
  for (int i = 0; i < board.CellsPerPiece; ++i) lowest = std::max(lowest, board.PieceDY[i]);
  const int bottom = board.Rows - 1;
  for (int column = 0; column < board.Columns; ++column) board.Cells[column][bottom] = 1;
  // The bottom cell under each lowest piece cell is left empty, so a straight drop fills exactly
  // those gaps. With a piece whose two lowest cells lie in two columns, the bottom row keeps all
  // but those two, and the landing completes it.
  for (int i = 0; i < board.CellsPerPiece; ++i)
    if (board.PieceDY[i] == lowest) board.Cells[board.PieceX + board.PieceDX[i]][bottom] = 0;
  // Repaints so the prepared row is on screen before the drop.
  board.PaintBoard();
}

TEST_F(MainWindowTest, F12HeldThroughALinePauseThenTheBossKeyRoundTrip) {
  Start(Ini(2));
  PrepareOneLine(*Window->GameBoard);
  int f12Reads = 0;
  // The first 20 reads of F12 report it held and later reads report it released, and every other
  // key reads as up. The line highlight after the clear must therefore keep polling until the
  // release.
  platform::SetKeyStateSource([&f12Reads](int key) -> std::int16_t {
    if (key != platform::VK_F12) return 0;
    return ++f12Reads <= 20 ? static_cast<std::int16_t>(0x8000) : 0;
  });
  // Space drops the piece onto the prepared row. Clearing the source right after keeps the held
  // F12 from reaching later presses.
  Press(Qt::Key_Space);
  platform::SetKeyStateSource(nullptr);
  EXPECT_EQ(Window->GameBoard->Score, 1);
  EXPECT_EQ(Window->GameBoard->Lines, 1);
  EXPECT_GT(f12Reads, 20) << "the highlight waits for the release";
  const std::vector<std::string> files = SoundFiles();
  EXPECT_NE(std::find(files.begin(), files.end(), "clear.wav"), files.end());

  // The boss key: the window goes, an icon with the title stays.
  Press(Qt::Key_F12);
  ASSERT_NE(Tray, nullptr);
  EXPECT_TRUE(Tray->Shown);
  EXPECT_EQ(Tray->Tip, SharedTexts::ProductTitle);
  EXPECT_TRUE(Window->IconInTray);
  EXPECT_FALSE(Window->isVisible());
  const int y = Window->GameBoard->PieceY;
  // A direct tick of the fall timer while the window is hidden must leave PieceY unchanged.
  Window->Timer1Timer(Window->Timer1);
  EXPECT_EQ(Window->GameBoard->PieceY, y) << "the piece does not fall while hidden";

  // A middle click on the icon shows the window again but keeps the icon until activation.
  // RestoredFromTray marks that pending state.
  Tray->Click(platform::TTrayClick::Middle);
  EXPECT_TRUE(Window->isVisible());
  EXPECT_TRUE(Window->RestoredFromTray);
  Window->Timer1Timer(Window->Timer1);
  // The offscreen display reports no new activation of the window it still
  // counts as focused; a desktop does, as this.
  QApplication::setActiveWindow(Window.get());
  QCoreApplication::processEvents();
  EXPECT_FALSE(Window->RestoredFromTray);
  EXPECT_TRUE(Window->Focused());
  EXPECT_FALSE(Tray->Shown) << "activation removes the icon";
  EXPECT_FALSE(Window->IconInTray);
}

TEST_F(MainWindowTest, WithoutATrayTheBossKeyDoesNothing) {
  Start(Ini());
  // With no tray available, F12 leaves the window as it is.
  Tray->Available = false;
  Press(Qt::Key_F12);
  EXPECT_FALSE(Window->IconInTray);
  EXPECT_TRUE(Window->isVisible());
}

struct CloseCase {
  const char* name;
  bool over;
  platform::TConfirmAnswer answer;
  bool asked, closes;
};

TEST_F(MainWindowTest, ClosingAsksOnlyDuringAGameAndOnlyYesCloses) {
  // A finished game closes without a question. During a game only Yes closes. A box closed without
  // an answer keeps the window open, unlike the new-game box, where that starts the new game.
  const CloseCase cases[] = {
      {"over", true, platform::TConfirmAnswer::No, false, true},
      {"yes", false, platform::TConfirmAnswer::Yes, true, true},
      {"no", false, platform::TConfirmAnswer::No, true, false},
      {"closed box", false, platform::TConfirmAnswer::Closed, true, false},
  };
  Start(Ini());
  for (const CloseCase& c : cases) {
    // The window is shown again on each pass, since a granted close hides it.
    Window->show();
    Window->GameBoard->Busy = c.over;
    Questions.clear();
    Answer = c.answer;
    EXPECT_EQ(Window->close(), c.closes) << c.name;
    EXPECT_EQ(Questions.size(), c.asked ? 1u : 0u) << c.name;
    EXPECT_FALSE(Window->ModalDialogUp) << c.name;
  }
}

// A drop lets events run between its rows; a close granted there, by the
// player or because the program is told to end, stops the piece where it is.
TEST_F(MainWindowTest, ADropStopsWhenTheWindowClosesDuringIt) {
  for (const bool ending : {false, true}) {
    SCOPED_TRACE(ending ? "the program is told to end" : "the player closes");
    // Both runs answer Yes. Only the player's close asks, because with SessionEnding set the
    // window closes without a question.
    Start(Ini(0, true, 2, 2));
    Window->show();
    Questions.clear();
    Answer = platform::TConfirmAnswer::Yes;
    DroplaRoot& board = *Window->GameBoard;
    const int top = board.PieceY;
    // The close is posted to the window's event queue, so it runs when the drop first lets events
    // through, after its first two rows.
    QTimer::singleShot(0, Window.get(), [this, ending] {
      Window->SessionEnding = ending;
      Window->close();
    });
    Press(Qt::Key_Space);
    EXPECT_FALSE(Window->isVisible());
    EXPECT_EQ(Questions.size(), ending ? 0u : 1u);
    // The first two rows come at once, the close during the wait after them.
    EXPECT_EQ(board.PieceY, top + 2);
    // Counts the filled cells on the whole board. Zero means the piece never landed, since a
    // landing writes its cells into the board.
    int filled = 0;
    for (int x = 0; x < board.Columns; ++x)
      for (int y = 0; y < board.Rows; ++y) filled += board.Cells[x][y] != 0;
    EXPECT_EQ(filled, 0) << "the piece fell on and landed";
    // The drop loop has unwound after the close.
    EXPECT_FALSE(Window->DropLoopRunning);
  }
}

TEST_F(MainWindowTest, AMissingBoardCountsAsAFinishedGame) {
  Start(Ini(3, false));
  // The board is removed after the start, then each entry point below runs without it. A close
  // afterwards goes through without a question, as for a finished game.
  Window->GameBoard.reset();
  // Should F2 ask, No keeps it from starting a new game.
  Answer = platform::TConfirmAnswer::No;
  Window->Timer1Timer(Window->Timer1);
  for (int key : {Qt::Key_Left, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Plus, Qt::Key_F2}) Press(key);
  Window->DrawPreview();
  Window->AlignScore();
  Window->EyesTimerTimer(Window->EyesTimer);
  Questions.clear();
  EXPECT_TRUE(Window->close());
  EXPECT_TRUE(Questions.empty());
}

TEST_F(MainWindowTest, PauseDrawsItsTextOverTheBoardAndTakesItAway) {
  Start(Ini(2));
  const TRect area = Window->BoardAreaRect;
  // Compares the board area of the window's canvas with the same area of the offscreen bitmap. The
  // two differ while something is painted over the board.
  const auto screenMatchesPicture = [this, &area] {
    const QRect r(area.Left, area.Top, area.Width(), area.Height());
    return Window->Canvas()->Image()->copy(r) == Window->OffscreenBitmap->Image().copy(r);
  };
  ASSERT_TRUE(screenMatchesPicture());
  Press(Qt::Key_P);
  EXPECT_TRUE(Window->UserPaused);
  EXPECT_FALSE(screenMatchesPicture()) << "PAUSED stands over the board";
  // While the game is paused, neither Down nor a timer tick moves the piece.
  const int y = Window->GameBoard->PieceY;
  Press(Qt::Key_Down);
  Window->Timer1Timer(Window->Timer1);
  EXPECT_EQ(Window->GameBoard->PieceY, y);
  // End resumes, and the screen matches the bitmap again, so the pause text was erased.
  Press(Qt::Key_End);
  EXPECT_FALSE(Window->UserPaused);
  EXPECT_TRUE(screenMatchesPicture());
}

// dialogResult is the code the modal dialog is ended with, and recorded is the number of score
// records that must be added.
struct ResultCase {
  const char* name;
  int dialogResult;
  std::size_t recorded;
};

// The windows a game over reaches, for the length of a test.
struct GameOverDialogs {
  // Installs the three dialogs in the global pointers fmScore, fmOptions and fmName, which the
  // game-over path uses. The dialogs must outlive every HandleGameOver call in the test.
  explicit GameOverDialogs(QWidget* mainWindow) : Score(mainWindow), Options(mainWindow), Name(mainWindow) {
    fmScore = &Score;
    fmOptions = &Options;
    fmName = &Name;
  }
  // Clears the pointers before the members are destroyed, so none is left pointing at a freed
  // dialog.
  ~GameOverDialogs() {
    fmName = nullptr;
    fmOptions = nullptr;
    fmScore = nullptr;
  }
  TfmScore Score;
  TfmOptions Options;
  TfmName Name;
};

TEST_F(MainWindowTest, APositiveScoreAsksForTheNameAndOnlyYesEntersTheResult) {
  Start(Ini(4, true, 2, 2));
  const GameOverDialogs dialogs(Window.get());
  // List 2 receives this game's record, as the checks on its last entry below show. Counts are
  // taken relative to what it held before.
  const std::size_t before = scores::ScoreLists[2].size();
  for (const ResultCase& c : {ResultCase{"no", QDialog::Rejected, 0}, ResultCase{"yes", QDialog::Accepted, 1}}) {
    Window->GameBoard->Score = 5;
    // The zero-delay call ends whichever modal dialog is up with the case's result. Rejected adds
    // no record and Accepted adds one.
    QTimer::singleShot(0, [&c] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->done(c.dialogResult);
    });
    Window->HandleGameOver();
    EXPECT_EQ(scores::ScoreLists[2].size(), before + c.recorded) << c.name;
    EXPECT_FALSE(Window->ModalDialogUp) << c.name;
  }
  ASSERT_FALSE(scores::ScoreLists[2].empty());
  const std::string& record = scores::ScoreLists[2].back();
  // The record ends with the game's settings as text and carries the score of 5.
  EXPECT_EQ(scores::RecordTail(record), "Size=Large, Speed=Accelerating");
  EXPECT_EQ(scores::ScoreRecord(record).Score(), 5);
  // No message box appears for a positive score.
  EXPECT_TRUE(Messages.empty());
}

// The last landing of a game may come while the player drags the window: the
// name dialog then takes the release.
TEST_F(MainWindowTest, AGameOverDuringAWindowDragEndsTheDrag) {
  Start(Ini());
  const GameOverDialogs dialogs(Window.get());
  using K = platform::TMouseMessage;
  const TRect glass = Window->BoardAreaRect;
  // A point in the middle of the board area, where pressing the left button starts a window drag.
  const int x = (glass.Left + glass.Right) / 2, y = (glass.Top + glass.Bottom) / 2;
  const QPoint start = Window->pos();
  Window->MouseMessage(Mouse(K::Down, x, y, platform::ssLeft));
  Window->MouseMessage(Mouse(K::Move, x + 30, y + 20, platform::ssLeft));
  ASSERT_EQ(Window->pos(), start + QPoint(30, 20)) << "the drag runs";

  // The positive score makes HandleGameOver show the name dialog in the middle of the drag.
  Window->GameBoard->Score = 5;
  QTimer::singleShot(0, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->done(QDialog::Rejected);
  });
  Window->HandleGameOver();
  // The pointer goes on by (30, 20) from where the window now stands.
  Window->MouseMessage(Mouse(K::Move, x + 30, y + 20, platform::ssLeft));
  // If the drag were still active, the same client point would move the window by another (30, 20)
  // now that it has moved.
  EXPECT_EQ(Window->pos(), start + QPoint(30, 20)) << "the drag goes on after the dialog";

  // A click on the pause button after the dialog must pause, so no leftover drag may keep hold of
  // the mouse.
  const TRect pause = Window->BtnPause->BoundsRect();
  const int px = (pause.Left + pause.Right) / 2, py = (pause.Top + pause.Bottom) / 2;
  Window->MouseMessage(Mouse(K::Down, px, py, platform::ssLeft));
  Window->MouseMessage(Mouse(K::Up, px, py));
  EXPECT_TRUE(Window->UserPaused) << "the pause button does not take the next click";
}

struct SpeedKeyCase {
  const char* name;
  int speed, adjust, key;
  int interval, adjustAfter;
};

TEST_F(MainWindowTest, SpeedKeysTakeBackAStepBeyondTheLimits) {
  // At an adjustment of 8, Plus is taken back and leaves 8. On the slow speed at 0, Minus leaves
  // 0. On medium, Plus raises it to 1. The interval shows the fall timer after each key.
  const SpeedKeyCase cases[] = {
      {"fast at eight, one faster", 3, 8, Qt::Key_Plus, 100, 8},
      {"slow, one slower", 1, 0, Qt::Key_Minus, 1500, 0},
      {"medium, one faster", 2, 0, Qt::Key_Plus, 900, 1},
  };
  for (const SpeedKeyCase& c : cases) {
    Start(Ini(c.speed));
    Window->Settings.SetSpeedAdjust(c.adjust);
    // KeypadModifier makes Plus and Minus arrive as numpad keys.
    Press(c.key, Qt::KeypadModifier);
    EXPECT_EQ(Window->Timer1->Interval(), c.interval) << c.name;
    EXPECT_EQ(Window->Settings.GetSpeedAdjust(), c.adjustAfter) << c.name;
    // Each case starts with its own window.
    Window.reset();
  }
}

}  // namespace
