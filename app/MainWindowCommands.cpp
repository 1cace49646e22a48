// The commands of the picture buttons.
#include <exception>

#include "Eyes.h"
#include "ImageBtn.h"
#include "LogError.h"
#include "MainWindow.h"
#include "MessageBox.h"
#include "Options.h"
#include "ScoreWindow.h"
#include "Zazoza.h"

// When ShowNext is off, the eyes first glance at the clicked button. The sender is then matched by
// pointer against each button. Exceptions are logged rather than passed to the caller.
void TfmMain::ImgBtnClick(platform::TControl* sender) {
  try {
    if (!Settings.ShowNext && BeeEyes) {
      BeeEyes->LookAt(sender->Left(), sender->Top());
      DrawPreview();
    }
    if (sender == BtnSound.get()) {
      // The sound toggle is saved at once. Turning it on plays music only when music is also on,
      // and turning it off stops the music.
      Settings.SoundOn = !Settings.SoundOn;
      Settings.Save(IniFilePath);
      if (Settings.SoundOn && Settings.MusicOn) SignalMusic(MusicSignal::Play);
      if (!Settings.SoundOn) SignalMusic(MusicSignal::Stop);
    } else if (sender == BtnNew.get()) {
      // The question comes only when GameInProgress, meaning the score is above zero. Any answer
      // except No starts a new game. The modal flag drops before NewGame runs.
      bool startNew = true;
      {
        TFlagUp modal(ModalDialogUp);
        if (GameInProgress())
          startNew = platform::ConfirmYesNo(SharedTexts::msgStartNewGame) != platform::TConfirmAnswer::No;
      }
      if (startNew && GameBoard) GameBoard->NewGame();
    } else if (sender == BtnPause.get()) {
      UserPaused = !UserPaused;
      UpdatePauseOverlay();
    } else if (sender == BtnScore.get()) {
      if (fmScore) {
        TFlagUp modal(ModalDialogUp);
        fmScore->SelectGame(Settings.GetGameType());
        fmScore->exec();
      }
    } else if (sender == BtnOptions.get()) {
      ShowOptions();
    } else if (sender == BtnDropMode.get()) {
      Settings.DropDown = !Settings.DropDown;
      Settings.Save(IniFilePath);
    } else if (sender == BtnSave.get()) {
      SaveCommand();
    } else if (sender == BtnOpen.get()) {
      OpenCommand();
    } else {
      // A game type button passes its index in GameTypeButtons as the type.
      for (std::size_t i = 0; i < GameTypeButtons.size(); ++i)
        if (sender == GameTypeButtons[i].get()) GameTypeCommand(static_cast<int>(i));
    }
  } catch (const std::exception& e) {
    LogError("ImgBtnClick:", e.what());
  } catch (...) {
    LogError("ImgBtnClick", "Unknown exception");
  }
}

void TfmMain::GameTypeCommand(int type) {
  // Clicking the type already in play presses it again, undoing the toggle that released it.
  TImageButton& clicked = *GameTypeButtons[type];
  if (type == Settings.GetGameType()) {
    clicked.SetFrameIndex(clicked.LastFrame());
    clicked.Down = true;
    return;
  }
  bool goOn = true;
  {
    TFlagUp modal(ModalDialogUp);
    if (!GameOver() && GameBoard->Score != 0)
      goOn = platform::ConfirmYesNo(SharedTexts::msgCancelGame) == platform::TConfirmAnswer::Yes;
  }
  // On refusal the clicked button is released and the button of the type in play is pressed again.
  if (!goOn) {
    clicked.SetFrameIndex(clicked.FirstFrame());
    clicked.Down = false;
    TImageButton& inPlay = *GameTypeButtons[Settings.GetGameType()];
    inPlay.SetFrameIndex(inPlay.LastFrame());
    inPlay.Down = true;
    return;
  }
  Settings.SetGameType(type);
  // LoadingGame is up while ApplySettings runs, so the overlay can show loading. The flag is
  // cleared even when ApplySettings throws, and the error is then rethrown to ImgBtnClick, which
  // logs it.
  LoadingGame = true;
  UpdatePauseOverlay();
  try {
    ApplySettings();
  } catch (...) {
    LoadingGame = false;
    UpdatePauseOverlay();
    throw;
  }
  LoadingGame = false;
  UpdatePauseOverlay();
}

void TfmMain::ShowOptions() {
  if (!fmOptions) return;
  try {
    {
      TFlagUp modal(ModalDialogUp);
      fmOptions->exec();
    }
    // Settings are applied again only when the dialog reports a change.
    if (fmOptions->Modified) ApplySettings();
  } catch (...) {
  }
}
