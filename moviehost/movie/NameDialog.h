#pragma once

#include <memory>

#include "FinishedGame.h"

class TZolmMovie;

// The name dialog "_en": a text field with a drop-down list of the known
// names. OK enters the finished game's total under the name in the level's
// top table and shows the table; Cancel starts a new game.
void AddNameDialog(TZolmMovie& movie, std::shared_ptr<const TFinishedGame> finished);
