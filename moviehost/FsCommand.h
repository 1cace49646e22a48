#pragma once

#include <string>

#include "HostWindow.h"

// The movie's requests, sent as FSCommands whose command text is the decimal code.
enum FsCommand : int {
  fcLoadAndStart = 10,
  fcSaveAndExit = 100,
  fcMinimize = 101,
  fcGrow = 102,
  fcShrink = 103,
  fcDragDown = 104,
  fcDragMove = 105,
  fcDragUp = 106,
  fcFeedStart = 107,
  fcFeedStop = 108,
};

// The movie's start label, run once the saved state is back.
inline constexpr const char* StartLabel = "LStart";
// The movie's label that packs what it keeps into the saved variables, run
// before a close that the movie did not ask for is saved.
inline constexpr const char* SaveLabel = "LSave";

// Carries out one command on the window. A text that is not a number is
// logged and otherwise ignored; unknown codes do nothing.
void DispatchFsCommand(THostWindow& window, const std::string& command);
