#include "Game.h"

namespace zolm {

void Game::Start(bool AL) {
  stage.FSCommand(108);
  SetLevel();
  root.vFPS = 0;
  root.vMPS = 0;
  root.vRestart = false;
  root.vGameEnded = false;
  root.CC.fill(0);
  stage.GotoAndStop(BallClip(root.vBCur), 1);
  stage.GotoAndStop(BallClip(root.vBNext), 1);

  if (!root.vAS || AL || root.vZolm.empty() || !RestoreBoard()) MakeNewBoard();
  root.vZolm.clear();
  ShowScore(root.vSC, "_sc");

  // A resumed board without a ball (cleared, or damaged down to nothing)
  // leaves no colour to choose from: both balls then take any colour, each
  // on its own (RColor would give the second the first one's colour, the
  // only one then in play), and the game goes on with its score.
  const bool emptyBoard = PresentColours() == 0;
  root.vBNextCol = emptyBoard ? AnyColour() : RColor();
  stage.MoveClip(BallClip(root.vBNext), cXNext, cYNext);
  stage.GotoAndStop(BallClip(root.vBNext), "Start" + std::to_string(root.vBNextCol));
  root.vBCurCol = emptyBoard ? AnyColour() : RColor();
  stage.MoveClip(BallClip(root.vBCur), cXCur, cYCur);
  stage.GotoAndPlay(BallClip(root.vBCur), "Start" + std::to_string(root.vBCurCol));

  root.vCC = cmNothing;
  stage.GotoAndPlay("", "Main");
}

void Game::MakeNewBoard() {
  root.vSC = 0;
  for (int r = cFirstRow; r <= cLastRow; ++r)
    for (int c = cFirstColumn; c <= cLastColumn; ++c) {
      const int i = CellIndex(r, c);
      if (r <= root.vStartRC) {
        root.BB[i].COL = 1 + rnd.random(cColours);
        ++root.CC[root.BB[i].COL - 1];
      } else {
        root.BB[i].COL = 0;
      }
      ShowCell(i, false);
    }
}

// The saved board is untrusted: a cell of any other character than "0" to
// "6" is empty, missing cells are empty, the frame stays empty and balls that
// hang from nothing are dropped. False when the board is lost (a ball in the
// last row): the game it belongs to has ended.
bool Game::RestoreBoard() {
  const std::string& text = root.vZolm;
  for (int i = 0; i < cCells; ++i) {
    Cell& cell = root.BB[i];
    const char ch = i < static_cast<int>(text.size()) ? text[i] : '0';
    const bool frame = cell.R == 0 || cell.C == 0 || cell.C == cColumns - 1;
    cell.COL = (!frame && ch >= '1' && ch <= '6') ? ch - '0' : 0;
  }
  if (RowHoldsBall(cLastRow)) return false;

  for (int i = CellIndex(cFirstRow, 0); i < cCells; ++i) root.BB[i].F = 0;
  for (int i = CellIndex(cFirstRow, cFirstColumn); i <= CellIndex(cFirstRow, cLastColumn); ++i) _BFR(i);
  for (int i = 0; i < cCells; ++i) {
    Cell& cell = root.BB[i];
    if (cell.COL > 0 && cell.F == 0) cell.COL = 0;
    if (cell.COL > 0) ++root.CC[cell.COL - 1];
    ShowCell(i, false);
  }
  return true;
}

}  // namespace zolm
