#pragma once

#include <string>

#include "SavedGame.h"

// Reading and writing saved-game files (".odc").
struct SavedGameReadResult {
  enum Outcome { Loaded, CannotOpen, BadFormat };
  Outcome Result = CannotOpen;
  SavedGame Game;
};

// A file that cannot be opened is told apart from one that is no saved game:
// only the second is reported to the player.
SavedGameReadResult ReadSavedGameFile(const std::string& fileName);

// Replaces the file as a whole or not at all: false when the file cannot be
// written, and an older file of that name is then left as it was.
bool WriteSavedGameFile(const std::string& fileName, const SavedGame& game);
