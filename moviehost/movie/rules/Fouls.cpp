/*
 * Counts down the silver balls of a level. Each DecLevelStep hides one ball, and when none remain
 * the board is pushed down by new top rows and the count restarts one lower.
 */
#include <algorithm>

#include "Game.h"

namespace zolm {

namespace {
std::string SilverBall(int n) { return "F.bb" + std::to_string(n); }
constexpr int cSilverBalls = 5;
}  // namespace

void Game::SetLevel() {
  // Level 3 gives 1 silver ball, level 2 gives 3, and any other level gives 5.
  root.vLMax = root.vLevel == 3 ? 1 : root.vLevel == 2 ? 3 : 5;
  stage.SetVisible("_a", root.vLevel < 2);
  stage.GotoAndStop("_state", root.vLevel);
  for (int n = 1; n <= cSilverBalls; ++n) stage.GotoAndStop(SilverBall(n), n <= root.vLMax ? "Start" : "Blank");
  root.vLMaxC = root.vLMax;
  root.vLCur = root.vLMax;
}

void Game::DecLevelStep() {
  if (root.vLCur == 0) {
    // The allowance shrinks by one with each push down and wraps from 0 back to vLMax.
    root.vLMaxC = root.vLMaxC > 0 ? root.vLMaxC - 1 : root.vLMax;
    const int gone = cColours - PresentColours();
    // Each colour gone from the board lowers the allowance by one more; for example, vLMax 5 with
    // two colours gone caps it at 3.
    if (root.vLMaxC > root.vLMax - gone) root.vLMaxC = std::max(0, root.vLMax - gone);
    root.vLCur = root.vLMaxC;
    for (int n = 1; n <= cSilverBalls; ++n) {
      if (n <= root.vLMaxC)
        stage.GotoAndPlay(SilverBall(n), "Show");
      else
        stage.GotoAndStop(SilverBall(n), "Blank");
    }
    if (MoveRowDown()) {
      root.vCC = cmBFDownCalc;
    } else {
      root.vBonusF = false;
      root.vCC = cmGameOver;
    }
    return;
  }
  stage.GotoAndPlay(SilverBall(root.vLCur), "Hide");
  --root.vLCur;
  // After a silver ball is hidden, any ball in row 16 ends the game without bonus.
  if (RowHoldsBall(cLastRow)) {
    root.vBonusF = false;
    root.vCC = cmGameOver;
  } else {
    root.vCC = cmBHideNext;
  }
}

bool Game::MoveRowDown() {
  const int gone = cColours - PresentColours();
  // Pushes the board down once, plus once per missing colour; with one colour gone, two new rows
  // come in.
  for (int step = 0; step <= gone; ++step) {
    // Walking from the bottom up copies each row into the one below before that row is itself
    // overwritten.
    for (int r = cLastRow - 1; r >= cFirstRow; --r)
      for (int c = cFirstColumn; c <= cLastColumn; ++c) {
        Cell& below = root.BB[CellIndex(r + 1, c)];
        const int colour = root.BB[CellIndex(r, c)].COL;
        if (below.COL != colour) {
          below.COL = colour;
          ShowCell(CellIndex(r + 1, c), true);
        }
      }
    for (int c = cFirstColumn; c <= cLastColumn; ++c) {
      const int i = CellIndex(cFirstRow, c);
      root.BB[i].COL = RColor();
      ShowCell(i, true);
    }
    // A ball reaching row 16 stops the push and reports the loss.
    if (RowHoldsBall(cLastRow)) return false;
  }
  return true;
}

}  // namespace zolm
