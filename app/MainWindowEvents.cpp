// What the playing board's events show and sound, and the end of a game.
#include "BoardEventTable.h"
#include "Eyes.h"
#include "KeyState.h"
#include "KeyTable.h"
#include "MainWindow.h"
#include "MessageBox.h"
#include "Name.h"
#include "Options.h"
#include "ScoreWindow.h"
#include "Sound.h"
#include "Zazoza.h"

namespace {

// Each sound plays a named file, without waiting, and never falls back to a default sound.
constexpr unsigned SoundFlags = platform::SND_FILENAME | platform::SND_NODEFAULT | platform::SND_ASYNC;

// A key counts as down when bit 0x8000 of its async state is set.
bool AnyDropKeyDown() {
  for (int key : DropKeys)
    if (platform::GetAsyncKeyState(key) & 0x8000) return true;
  return false;
}

}  // namespace

void TfmMain::PlayEventSound(BoardEvent event) {
  // Events with no sound in the table, and sound settings that SoundsPlay rejects, stay silent.
  // StopFirst cuts the current sound first, and NoStop adds SND_NOSTOP.
  const std::optional<EventSound> sound = SoundOf(event);
  if (!sound || !SoundsPlay(Settings.SoundOn, Settings.MusicOn)) return;
  try {
    if (sound->StopFirst) platform::PlaySound(nullptr, 0);
    const std::string file = WavFolder + sound->File;
    platform::PlaySound(file.c_str(), sound->NoStop ? SoundFlags | platform::SND_NOSTOP : SoundFlags);
  } catch (...) {
  }
}

void TfmMain::HandleBoardEvent(DroplaRoot* board, BoardEvent event, std::intptr_t) {
  try {
    switch (event) {
      case beRepaint:
        if (isVisible() && PaintingEnabled) {
          // Only the board's dirty area is copied to the screen. With ShowNext off, the eyes then
          // look at the screen position of the piece's cell.
          CopyDirtyToScreen(board->Dirty);
          if (!Settings.ShowNext && BeeEyes) {
            int x = board->PieceX, y = board->PieceY;
            const TPoint p = board->CellPos(x, y);
            BeeEyes->LookAt(p.x, p.y);
            DrawPreview();
          }
        }
        break;
      case beLinesCleared:
        PlayEventSound(event);
        if (!Settings.ShowNext && BeeEyes) {
          BeeEyes->CenterPupils();
          DrawPreview();
        }
        AlignScore();
        break;
      case beShifted:
      case beMovedDown:
      case beRotated: PlayEventSound(event); break;
      case beNewPiece:
        // Records whether a drop key is still held when the new piece appears. While it is,
        // WndKeyDown swallows that key's repeats until it is released, so one long press cannot
        // also drop the next piece.
        DropKeyHeld = AnyDropKeyDown();
        if (PaintingEnabled) DrawPreview();
        // At speed 0 a new piece moves one row down as soon as it appears.
        if (!board->Busy && Settings.GetSpeed() == 0) board->ShiftY(1);
        break;
      case beNewGame:
        // A new game clears the pause and the speed adjustment, reloads the settings from the ini
        // file and starts the fall tick.
        DropKeyHeld = false;
        PlayEventSound(event);
        UserPaused = false;
        Settings.SetSpeedAdjust(0);
        Settings.Load(IniFilePath);
        Timer1->SetEnabled(true);
        AlignScore();
        UpdateButtons();
        break;
      case beGameOver:
        PlayEventSound(event);
        AlignScore();
        HandleGameOver();
        break;
      default: break;
    }
  } catch (...) {
  }
}

void TfmMain::HandleGameOver() {
  // The tick stops first, so nothing falls while the result dialogs are open.
  Timer1->SetEnabled(false);
  if (!Settings.ShowNext && BeeEyes) {
    BeeEyes->CenterPupils();
    DrawPreview();
  }
  TFlagUp modal(ModalDialogUp);
  const int score = GameBoard ? GameBoard->Score : 0;
  try {
    // A score of 0 or less only shows a message. A positive score goes to name entry.
    if (score <= 0)
      platform::ShowMessage(SharedTexts::msgGameIsOver);
    else
      EnterResult(score);
  } catch (...) {
  }
}

void TfmMain::EnterResult(int score) {
  // All three windows are needed. The score is stored only when the name dialog is accepted, and
  // tournament games carry no size or speed text.
  if (!fmName || !fmScore || !fmOptions) return;
  fmName->SetInfo(SharedTexts::msgGameOverScore + std::to_string(score) + SharedTexts::msgSaveResultHint);
  if (fmName->exec() != QDialog::Accepted) return;
  std::string info;
  if (!Settings.Tournament)
    info = SharedTexts::InfoSizePrefix + fmOptions->SizeText(Settings.GetSize()) + SharedTexts::InfoSpeedPrefix +
           fmOptions->SpeedText(Settings.GetSpeed());
  fmScore->AddScore(Settings.GetGameType(), score, Settings.Tournament, fmName->PlayerName(), info);
}
