/*
 * Ties the rules to the stage. Init attaches one ball clip per cell plus the next and current
 * clips, and Act dispatches each frame to the step named by vCC, each step setting vCC to the next
 * one. The file also holds shared helpers for the end of the game, sounds, cell display and board
 * queries.
 */
#include "Game.h"

#include <algorithm>

namespace zolm {

Game::Game(GameStage& stage, MovieRandom& random) : stage(stage), rnd(random) {}

void Game::Init() {
  for (int i = 0; i < cCells; ++i) {
    // Clip depths follow the cell index from cFirstCellDepth, so cell 0 sits at depth 10 and cell
    // 322 at 332, just below cNextDepth.
    root.BB[i] = _BB(i / cColumns, i % cColumns, cFirstCellDepth + i);
    stage.AttachBall(root.BB[i].N, root.BB[i].X, root.BB[i].Y);
  }
  root.vBNext = cNextDepth;
  stage.AttachBall(cNextDepth, cXNext, cYNext);
  root.vBCur = cCurDepth;
  stage.AttachBall(cCurDepth, cXCur, cYCur);
}

void Game::Act() {
  switch (root.vCC) {
    case cmNothing:
      if (root.vFPS == 0 && root.vBAnim) FPlay();
      break;
    case cmBMCalc: StateBMCalc(); break;
    case cmBM: BCurMove(); break;
    case cmBRemoveCalc: StateBRemoveCalc(); break;
    case cmBRemove: BRemove(); break;
    // Both states run the same step, with argument 0 here and -1 for a push down.
    case cmBFRemoveCalc: StateBFRemoveCalc(0); break;
    case cmBFDownCalc: StateBFRemoveCalc(-1); break;
    case cmBHideNext: StateBHideNext(); break;
    case cmBMakeCur: BMakeCurrent(); break;
    case cmBMakeNext: BMakeNext(); break;
    case cmGameOver: GameOver(); break;
    case cmBangAll: StateBangAll(); break;
    case cmShowName: StateShowName(); break;
    default: break;
  }
}

void Game::FPlay() {
  // Picks any cell at random; frame cells and empty cells play nothing, so not every frame
  // animates a ball.
  const Cell& cell = root.BB[rnd.random(cCells)];
  if (cell.COL > 0) stage.GotoAndPlay(BallClip(cell.N), "Splash" + std::to_string(cell.COL));
}

void Game::StateBangAll() {
  Cell& cell = root.BB[rnd.random(cCells)];
  // cmBangAll stays set, so one random cell is tried on every frame, and an empty pick does
  // nothing.
  if (cell.COL <= 0) return;
  stage.GotoAndPlay(BallClip(cell.N), "Bang" + std::to_string(cell.COL));
  // Lowering the colour's CC entry for each ball blown up lets PresentColours see when a colour is
  // gone.
  --root.CC[cell.COL - 1];
  cell.COL = 0;
}

void Game::StateShowName() {
  root.vDialog = true;
  stage.OpenNameDialog();
  root.vCC = cmNothing;
}

void Game::GameOver() {
  stage.FSCommand(108);
  PlaySound(Sound::GameOver, 0);
  root.vGameEnded = true;
  // A cleared board copies vSC into vBonus; a loss takes no bonus and moves on to blowing up the
  // remaining balls.
  if (root.vBonusF) {
    root.vBonus = root.vSC;
    root.vCC = cmNothing;
  } else {
    root.vBonus = 0;
    root.vCC = cmBangAll;
  }
  root.vDialog = true;
  stage.OpenGameOver();
}

void Game::MakeZolm() {
  root.vZolm.clear();
  root.vZolm.reserve(cCells);
  // Writes one digit per cell in index order, frame cells included, so the string always has 323
  // characters.
  for (const Cell& cell : root.BB) root.vZolm += static_cast<char>('0' + cell.COL);
}

bool Game::NewGameDue() const { return root.vRestart || (root.vGameEnded && !root.vBonusF); }

void Game::PlaySound(Sound sound, double pan) {
  if (root.vSound) stage.PlaySound(sound, std::clamp(pan, -100.0, 100.0));
}

void Game::ShowCell(int i, bool play) {
  const Cell& cell = root.BB[i];
  const std::string clip = BallClip(cell.N);
  // An empty cell stops on Blank; for a ball, play chooses between animating its Start frame and
  // stopping on it.
  if (cell.COL == 0)
    stage.GotoAndStop(clip, "Blank");
  else if (play)
    stage.GotoAndPlay(clip, "Start" + std::to_string(cell.COL));
  else
    stage.GotoAndStop(clip, "Start" + std::to_string(cell.COL));
}

int Game::PresentColours() const {
  return static_cast<int>(std::count_if(root.CC.begin(), root.CC.end(), [](int n) { return n > 0; }));
}

bool Game::RowHoldsBall(int r) const {
  for (int c = cFirstColumn; c <= cLastColumn; ++c)
    if (root.BB[CellIndex(r, c)].COL > 0) return true;
  return false;
}

}  // namespace zolm
