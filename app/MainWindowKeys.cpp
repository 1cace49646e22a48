// The fall tick, the speed modes and the keys.
#include "Clock.h"
#include "ImageBtn.h"
#include "KeyTable.h"
#include "MainWindow.h"
#include "MessageBox.h"
#include "Random.h"
#include "Speed.h"
#include "Zazoza.h"

namespace {
// Time that each row of a drop to the bottom is given to process messages, measured in
// GetTickCount units.
constexpr std::uint32_t DropStepTicks = 50;
}

void TfmMain::Timer1Timer(platform::TTimer*) {
  // The guard skips a tick that arrives while the previous one is still running.
  if (TickInProgress) return;
  TFlagUp inProgress(TickInProgress);
  try {
    // Takes the focus once after a restore from the tray, then clears the request.
    if (!Focused() && RestoredFromTray) SetFocus();
    RestoredFromTray = false;
    if (!IsForeground() || UserPaused || GameOver()) {
      // The 1 ms of a fresh start or a landing would otherwise spin while the game waits.
      if (Timer1->Interval() < MinFallInterval) UpdateSpeed();
      return;
    }
    // One row per tick. UpdateSpeed then sets the next interval from the number of lines cleared.
    GameBoard->ShiftY(1);
    UpdateSpeed();
  } catch (...) {
  }
}

int TfmMain::UpdateSpeed() {
  const int mode = Settings.GetSpeed();
  // Only speed mode 5 draws a random factor. Every other mode passes 0.
  const int r = mode == 5 ? RandomSpeedFactor(platform::RandomNext()) : 0;
  const FallSpeed speed = ComputeFallSpeed(mode, GameBoard ? GameBoard->Lines : 0, Settings.GetSpeedAdjust(), r);
  Timer1->SetInterval(speed.Interval);
  // The returned Limit is 1 or -1 when the adjustment has gone past a limit; the key handlers
  // below undo their step on those values.
  if (!speed.Enabled) Timer1->SetEnabled(false);
  return speed.Limit;
}

void TfmMain::FormKeyDown(int& key, platform::TShiftState shift) {
  try {
    const KeyCommand command =
        KeyCommandOf(key, (shift & platform::ssAlt) != 0, GameOver(), UserPaused, Settings.Tournament);
    const auto click = [](const std::unique_ptr<TImageButton>& button) {
      if (button) button->ClickCentre();
    };
    switch (command) {
      case KeyCommand::None: break;
      case KeyCommand::Help: btHelpClick(nullptr); break;
      case KeyCommand::NewGame: click(BtnNew); break;
      case KeyCommand::Options: click(BtnOptions); break;
      case KeyCommand::ScoreTable: click(BtnScore); break;
      case KeyCommand::Sound: click(BtnSound); break;
      case KeyCommand::Hide: btHideClick(nullptr); break;
      case KeyCommand::Close: btCloseClick(nullptr); break;
      case KeyCommand::AskNewGame:
        if (platform::ConfirmYesNo(SharedTexts::msgStartNewGame) != platform::TConfirmAnswer::No) click(BtnNew);
        break;
      case KeyCommand::Pause: click(BtnPause); break;
      // The falling piece is replaced by a piece of NextKind. It is hidden and shown around the
      // swap so that the dirty area covers both positions.
      case KeyCommand::SwapPiece:
        GameBoard->Hide();
        GameBoard->NewPiece(GameBoard->NextKind);
        GameBoard->Show();
        CopyDirtyToScreen(GameBoard->Dirty);
        break;
      case KeyCommand::Rotate: GameBoard->Rotate(1); break;
      case KeyCommand::Left: GameBoard->ShiftX(-1); break;
      case KeyCommand::Right: GameBoard->ShiftX(1); break;
      case KeyCommand::Slower:
        Settings.SetSpeedAdjust(Settings.GetSpeedAdjust() - 1);
        // For example, adjust 0 becomes -1. If UpdateSpeed then reports 1, the adjust goes back to
        // 0.
        if (UpdateSpeed() == 1) Settings.SetSpeedAdjust(Settings.GetSpeedAdjust() + 1);
        AlignScore();
        break;
      case KeyCommand::Faster:
        Settings.SetSpeedAdjust(Settings.GetSpeedAdjust() + 1);
        if (UpdateSpeed() == -1) Settings.SetSpeedAdjust(Settings.GetSpeedAdjust() - 1);
        AlignScore();
        break;
      case KeyCommand::Drop: Drop(key); break;
    }
  } catch (...) {
  }
}

void TfmMain::Drop(int key) {
  // Drops do not nest. The tick is off for the whole drop, so it cannot move the piece at the same
  // time.
  if (DropLoopRunning || GameOver()) return;
  const bool tickWasOn = Timer1->Enabled();
  Timer1->SetEnabled(false);
  bool landed = false;
  {
    TFlagUp running(DropLoopRunning);
    try {
      // What runs among the processed messages may replace the board.
      const int generation = BoardGeneration;
      DroplaRoot* board = GameBoard.get();
      int y0 = board->PieceY;
      std::uint32_t t = platform::GetTickCount();
      // ShiftY returns 0 when the piece could not move, which means it has landed.
      landed = board->ShiftY(1) == 0;
      int y = board->PieceY;
      if (!landed && DropsToBottom(key, Settings.DropDown)) {
        // For example, y0=3 and the first shift reaches y=4, so the loop runs. Each pass shifts
        // again, waits for messages, and repeats while the piece keeps moving down.
        while (y > y0) {
          if (board->ShiftY(1) == 0) {
            landed = true;
            break;
          }
          // The window answers while the piece waits for its next row, and a
          // granted close or the end of the program ends the drop there.
          if (!platform::ProcessEventsUntil(t, DropStepTicks, [this] { return Closed || SessionEnding; })) break;
          if (BoardGeneration != generation || !GameBoard) break;
          t = platform::GetTickCount();
          y0 = y;
          y = board->PieceY;
        }
      }
    } catch (...) {
    }
  }
  // After a landing, an interval of 1 makes the next tick come at once. Timer1Timer and
  // UpdateSpeed then set a normal interval again.
  if (landed) Timer1->SetInterval(1);
  // A landing that ended the game leaves the tick off.
  if (tickWasOn && !GameOver()) Timer1->SetEnabled(true);
}
