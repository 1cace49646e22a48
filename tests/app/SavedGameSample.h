#pragma once

#include "BoardSizes.h"
#include "SavedGame.h"

// A training game of "Classic dropla" at the standard size (10 x 20), with a
// few cells filled near the floor.
inline SavedGame ClassicSample() {
  SavedGame game;
  game.Header.SpeedAdjust = -3;
  game.Header.GameType = 2;
  game.Header.Size = 1;
  game.Header.Speed = 4;
  game.Header.DropDown = true;
  game.Header.SoundOn = true;
  game.Header.ShowNext = true;
  game.Header.Columns = 10;
  game.Header.Rows = 20;
  game.Header.Kind = 5;
  game.Header.NextKind = 2;
  game.Header.PieceX = 5;
  game.Header.PieceY = 7;
  game.Header.Score = 300;
  game.Header.Lines = 150;
  game.Header.CellsPerPiece = 4;
  game.PieceDX = {0, 0, 1, 1};
  game.PieceDY = {0, -1, 0, 1};
  game.Cells[0][19] = 1;
  game.Cells[9][19] = 1;
  game.Cells[3][18] = 7;
  return game;
}

// The same game as one of the given type and size, its grid of that size.
inline SavedGame SampleOfType(int type, int size) {
  SavedGame game = ClassicSample();
  game.Header.GameType = type;
  game.Header.Size = size;
  game.Header.Columns = BoardSizeOf(type, size).Columns;
  game.Header.Rows = BoardSizeOf(type, size).Rows;
  return game;
}
