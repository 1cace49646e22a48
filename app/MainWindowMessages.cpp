// The window's own share of the messages: the boss key and its tray icon,
// held drop keys, focus changes and the pause overlay.
#include "KeyState.h"
#include "KeyTable.h"
#include "MainWindow.h"
#include "TrayIcon.h"
#include "Zazoza.h"

void TfmMain::WndKeyDown(const platform::TKeyMessage& message) {
  // F12 hides the window to the tray unless the icon is already there. While a drop key is held
  // from the previous piece, its key-downs are swallowed.
  if (message.Key == vk::F12) {
    if (!IconInTray) BossKey();
    return;
  }
  if (DropKeyHeld && IsDropKey(message.Key)) return;
  platform::TForm::WndKeyDown(message);
}

void TfmMain::WndKeyUp(const platform::TKeyMessage& message) {
  // Releasing any key ends the held-drop state.
  DropKeyHeld = false;
  platform::TForm::WndKeyUp(message);
}

void TfmMain::BossKey() {
  IconInTray = Tray->Add(QIcon(":/dropla/Dropla.png"), SharedTexts::ProductTitle);
  // The window hides only if the tray icon was added, so it is never left with no way back.
  if (IconInTray) hide();
}

void TfmMain::RestoreFromTray() {
  Restore();
  BringToFront();
  SetFocus();
  RestoredFromTray = true;
}

void TfmMain::RemoveTrayIcon() {
  // IconInTray is cleared only when the removal succeeds.
  if (IconInTray && Tray->Remove()) IconInTray = false;
}

void TfmMain::ActiveChanged(bool active) {
  if (active) RemoveTrayIcon();
}

void TfmMain::FocusChanged(bool) { UpdatePauseOverlay(); }

void TfmMain::UpdatePauseOverlay() {
  if (!OffscreenBitmap) return;
  // The text is drawn on the window itself and not on the bitmap, so copying the bitmap back
  // erases the old text.
  if (!OverlayRect.IsEmpty()) {
    CopyToScreen(OverlayEraseRect(OverlayRect));
    OverlayRect = {};
  }
  const OverlayChoice choice = ChoosePauseOverlay(UserPaused, Focused(), ModalDialogUp, LoadingGame);
  // The music follows the overlay choice on every call.
  SignalMusic(choice.Music);
  if (!choice.Text) return;
  TCanvas* canvas = Canvas();
  QFont bold = font();
  bold.setBold(true);
  canvas->Font = bold;
  canvas->FontColor = Qt::black;
  canvas->BrushColor = OffscreenBitmap->Canvas()->BrushColor;
  const int w = canvas->TextWidth(*choice.Text), h = canvas->TextHeight(*choice.Text);
  const TRect box = OverlayBox(BoardAreaRect, w, h);
  canvas->TextOut(box.Left, box.Top, *choice.Text);
  OverlayRect = box;
}
