/*
 * Picks the text over the board and the music command from the game's waiting state, and centres a
 * text box in the board area.
 */
#include "PauseOverlay.h"

#include "Zazoza.h"

OverlayChoice ChoosePauseOverlay(bool userPaused, bool hasFocus, bool modalDialogUp, bool loadingGame) {
  if (userPaused) return {&SharedTexts::PausedText, MusicSignal::Pause};
  if (!hasFocus && !modalDialogUp) return {&SharedTexts::ClickToContinueText, MusicSignal::Pause};
  return {loadingGame ? &SharedTexts::LoadingText : nullptr, MusicSignal::Resume};
}

TRect OverlayBox(const TRect& boardArea, int w, int h) {
  const int aw = boardArea.Width(), ah = boardArea.Height();
  // Area 0..400 and w 100 give a box from 150 to 250.
  return {boardArea.Left + (aw - w) / 2, boardArea.Top + (ah - h) / 2, boardArea.Left + (aw + w) / 2,
          boardArea.Top + (ah + h) / 2};
}
