/*
 * Registers the control symbols, then the dialogs. The game-over and name dialogs share one
 * TFinishedGame, so the name dialog enters the total that the game-over dialog took.
 */
#include "Dialogs.h"

#include <memory>

#include "DialogControls.h"
#include "GameOverDialog.h"
#include "HelpDialog.h"
#include "NameDialog.h"
#include "SetupDialog.h"
#include "TopDialog.h"
#include "ZolmMovie.h"

void AddDialogs(TZolmMovie& movie) {
  dialog::AddControlSymbols(movie.Stage());
  AddSetupDialog(movie);
  AddHelpDialog(movie);
  const auto finished = std::make_shared<TFinishedGame>();
  AddGameOverDialog(movie, finished);
  AddNameDialog(movie, finished);
  AddTopDialog(movie);
}
