#pragma once

// The result of the game that has just ended, taken when the game-over dialog
// opens, so that a new game started meanwhile changes nothing that the
// game-over and name dialogs show or enter.
struct TFinishedGame {
  double Score = 0;
  double Bonus = 0;
  double Total() const { return Score + Bonus; }
};
