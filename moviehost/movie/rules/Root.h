#pragma once

#include <array>
#include <string>
#include <vector>

#include "Board.h"

namespace zolm {

// States of _MainCore, held in vCC.
enum : int {
  cmNothing = 0,
  cmBMCalc = 14,
  cmBM = 15,
  cmBRemoveCalc = 16,
  cmBRemove = 17,
  cmBFRemoveCalc = 18,
  cmBFDownCalc = 20,
  cmBHideNext = 12,
  cmBMakeCur = 11,
  cmBMakeNext = 10,
  cmGameOver = 21,
  cmBangAll = 22,
  cmShowName = 23,
};

inline constexpr int cDefaultColor = 0xC0C0FF;
inline constexpr double cDefaultVolume = 20;

// The variables of the movie's main timeline that the game's rules read and
// write, under the movie's own names and with their values at "Init".
struct Root {
  int vCC = cmNothing;
  // Animation gates: running appear, bang and hide animations; running
  // sparkles (1000 while the pointer is over a window button); frames to wait.
  int vMPS = 0, vFPS = 0, vPause = 0;

  double vSC = 0;
  double vBonus = 0;
  bool vBonusF = false;  // the board was cleared
  int vC3 = 1;           // balls of the current wave so far; -1: the wave scores nothing
  bool vRemove = true;   // the wave is a match (true) or loose balls (false)
  int vStartRC = 9;
  bool vDialog = false;
  bool vRestart = false;
  // Set when a game ends and cleared only by Start: no shot is fired at a
  // finished game, whatever dialog opens or closes.
  bool vGameEnded = false;

  // Aiming and flight.
  double vAngle = 0;
  double vDelta = 6, vDelta2 = 1;
  double vDX = 0, vDY = 0, vX = 0, vY = 0;
  int vBBI = 0;  // target cell of the flight; then the cell a removal takes
  double vTX = 0, vTY = 0;
  int vTC = 0;  // wall bounces still ahead
  double vTLDist = 0;

  // Level and fouls.
  int vLevel = 1;
  int vLMax = 5, vLMaxC = 5, vLCur = 5;

  // Settings and the colour scheme.
  bool vAS = true, vBAnim = false, vSound = true, vLQ = false;
  double vVolume = cDefaultVolume;
  int vDColor = cDefaultColor;
  int vDColorD = 0, vDColorDL = 0, vDColorL = 0, vDColorHL = 0;

  // Saved texts: the board, the names and the top table.
  std::string vZolm, vNS, vTS;

  // The current (launcher) and next balls: their clip depths and colours.
  int vBCur = cCurDepth, vBCurCol = -1;
  int vBNext = cNextDepth, vBNextCol = -1;

  Cells BB{};
  std::vector<int> RB;  // cells to remove, first in first out
  int vRBC = 0;         // RB's length
  std::array<int, cColours> CC{};  // balls of each colour in play
  std::vector<int> CCC;            // scratch list of the present colours
};

}  // namespace zolm
