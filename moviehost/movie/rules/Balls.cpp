/*
 * Chooses ball colours and moves the next ball into the launcher through a chain of states, each
 * step setting vCC to the following one: hide next, then make current, then make next.
 */
#include "Game.h"

namespace zolm {

int Game::RColor() {
  root.CCC.clear();
  for (int k = 1; k <= cColours; ++k)
    if (root.CC[k - 1] > 0) root.CCC.push_back(k);
  // When no colour has a positive CC entry, any of the six colours can be drawn instead.
  if (root.CCC.empty()) return AnyColour();
  // The pick is made only among the colours listed in CCC, so a colour whose CC entry is 0 is not
  // chosen here.
  const int colour = root.CCC[rnd.random(static_cast<int>(root.CCC.size()))];
  // Every colour handed out raises that colour's CC entry, on both paths.
  ++root.CC[colour - 1];
  return colour;
}

int Game::AnyColour() {
  const int colour = 1 + rnd.random(cColours);
  ++root.CC[colour - 1];
  return colour;
}

void Game::BMakeNext() {
  // Every ball hangs from row 1, so an empty top row is an empty board.
  if (!RowHoldsBall(cFirstRow)) {
    // An empty board ends the game with the bonus flag set.
    root.vBonusF = true;
    root.vCC = cmGameOver;
    return;
  }
  root.vBNextCol = RColor();
  const std::string next = BallClip(root.vBNext);
  stage.MoveClip(next, cXNext, cYNext);
  stage.GotoAndPlay(next, "Show" + std::to_string(root.vBNextCol));
  root.vCC = cmNothing;
  stage.FSCommand(108);
}

void Game::BMakeCurrent() {
  stage.FSCommand(107);
  root.vBCurCol = root.vBNextCol;
  const std::string cur = BallClip(root.vBCur);
  stage.MoveClip(cur, cXCur, cYCur);
  stage.GotoAndPlay(cur, "Show" + std::to_string(root.vBCurCol));
  root.vCC = cmBMakeNext;
}

void Game::StateBHideNext() {
  stage.GotoAndPlay(BallClip(root.vBNext), "Hide" + std::to_string(root.vBNextCol));
  root.vCC = cmBMakeCur;
}

}  // namespace zolm
