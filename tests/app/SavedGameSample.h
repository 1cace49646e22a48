#pragma once

#include "SavedGame.h"

// A training game of "Classic dropla" at the standard size (10 x 20), with a
// few cells filled near the floor.
inline SavedGame ClassicSample() {
  SavedGame game;
  game.SpeedAdjust = -3;
  game.GameType = 2;
  game.Size = 1;
  game.Speed = 4;
  game.DropDown = true;
  game.SoundOn = true;
  game.ShowNext = true;
  game.Columns = 10;
  game.Rows = 20;
  game.Kind = 5;
  game.NextKind = 2;
  game.PieceX = 5;
  game.PieceY = 7;
  game.Score = 300;
  game.Lines = 150;
  game.CellsPerPiece = 4;
  game.PieceDX = {0, 0, 1, 1};
  game.PieceDY = {0, -1, 0, 1};
  game.Cells[0][19] = 1;
  game.Cells[9][19] = 1;
  game.Cells[3][18] = 7;
  return game;
}
