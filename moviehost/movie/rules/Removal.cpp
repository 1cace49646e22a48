/*
 * Removes balls in waves: StateBRemoveCalc floods the landed ball's colour group into RB,
 * StateBFRemoveCalc lists the balls no longer joined to the top row, and BRemove pops one cell of
 * RB per call, banging and scoring it. vCC chains these states.
 */
#include <algorithm>

#include "Game.h"

namespace zolm {

void Game::StateBRemoveCalc() {
  // A new search starts from an empty list: what a foul left in it must not
  // keep those cells out of the next group.
  root.RB.clear();
  root.vRBC = 0;
  const Cell& cell = root.BB[root.vBBI];
  BRemoveCalc(cell.R, cell.C, cell.COL);
  // Fewer than three alike is a foul: nothing is removed.
  if (root.vRBC < 3) {
    // The pan follows the column: column 0 pans to -100, column 8 to 0.
    PlaySound(Sound::Connect, (cell.C - 8) * 100.0 / 8);
    DecLevelStep();
    return;
  }
  root.vC3 = 0;
  root.vBBI = 0;
  root.vRemove = true;
  root.vCC = cmBRemove;
}

bool Game::BRemoveCalc(int AR, int AC, int ACol) {
  if (AR < 0 || AR >= cRows || AC < 0 || AC >= cColumns) return false;
  const int j = CellIndex(AR, AC);
  if (std::find(root.RB.begin(), root.RB.end(), j) != root.RB.end()) return false;
  if (root.BB[j].COL == 0 || root.BB[j].COL != ACol) return false;
  root.RB.push_back(j);
  root.vRBC = static_cast<int>(root.RB.size());
  // Rows are offset: the diagonal neighbours lie at AC + 1 on even rows and AC - 1 on odd ones.
  const int side = IsEvenRow(AR) ? AC + 1 : AC - 1;
  BRemoveCalc(AR - 1, AC, ACol);
  BRemoveCalc(AR - 1, side, ACol);
  BRemoveCalc(AR + 1, AC, ACol);
  BRemoveCalc(AR + 1, side, ACol);
  BRemoveCalc(AR, AC - 1, ACol);
  BRemoveCalc(AR, AC + 1, ACol);
  return true;
}

void Game::BRemove() {
  if (root.RB.empty()) {
    root.vPause = 5;
    // A spent match is followed by the loose-ball search; spent loose balls are followed by hiding
    // the next ball.
    root.vCC = root.vRemove ? cmBFRemoveCalc : cmBHideNext;
    return;
  }
  root.vBBI = root.RB.front();
  root.RB.erase(root.RB.begin());
  root.vRBC = static_cast<int>(root.RB.size());
  Cell& cell = root.BB[root.vBBI];
  if (cell.COL > 0) {
    stage.GotoAndPlay(BallClip(cell.N), "Bang" + std::to_string(cell.COL));
    PlaySound(Sound::Bang, (cell.C - 8) * 100.0 / 8);
    --root.CC[cell.COL - 1];
    cell.COL = 0;
  }
  root.vFPS = 0;
  if (root.vC3 >= 0) {
    // With vC3 from 0 to 2 a match ball scores 10, from 3 to 5 it scores 20; loose balls score ten
    // times that.
    root.vSC += (root.vC3 / 3 + 1) * (root.vRemove ? 10 : 100);
    ++root.vC3;
    ShowScore(root.vSC, "_sc");
  }
}

// A c3 of -1 makes the dropped balls score nothing.
void Game::StateBFRemoveCalc(int c3) {
  if (BFRemoveCalc() == 0) {
    root.vCC = cmBHideNext;
    return;
  }
  root.vC3 = c3;
  root.vRemove = false;
  root.vCC = cmBRemove;
}

int Game::BFRemoveCalc() {
  for (int i = CellIndex(cFirstRow, 0); i < cCells; ++i) root.BB[i].F = 0;
  for (int i = CellIndex(cFirstRow, cFirstColumn); i <= CellIndex(cFirstRow, cLastColumn); ++i) _BFR(i);
  root.RB.clear();
  for (int i = CellIndex(cFirstRow, 0); i < cCells; ++i)
    if (root.BB[i].COL > 0 && root.BB[i].F == 0) root.RB.push_back(i);
  root.vRBC = static_cast<int>(root.RB.size());
  return root.vRBC;
}

void Game::_BFR(int i) {
  if (i < 0 || root.BB[i].COL == 0 || root.BB[i].F != 0) return;
  root.BB[i].F = 1;
  for (int n : Neighbours(i)) _BFR(n);
}

}  // namespace zolm
