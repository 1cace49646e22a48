#pragma once

#include <memory>

#include "FinishedGame.h"

class TZolmMovie;

// The game-over dialog "_go": the score, the bonus and their total, taken as
// the dialog opens. OK asks for the player's name when the total enters the
// level's top table, and otherwise starts a new game.
void AddGameOverDialog(TZolmMovie& movie, std::shared_ptr<TFinishedGame> finished);
