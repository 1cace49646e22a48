#include "Classic.h"

#include <array>
#include <cstdlib>

#include "Clock.h"
#include "GridLines.h"

namespace {

struct Offset {
  int dx;
  int dy;
};

struct Place {
  int column;
  int row;
};

constexpr int TableKinds = 25;
constexpr int TableCells = 5;

// Kinds 0 to 6 are the four-cell pieces (their fifth cell repeats the fourth),
// 7 to 24 the five-cell ones; offsets from the origin cell, rows downwards.
constexpr Offset Pieces[TableKinds][TableCells] = {
    {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 1}},       // O
    {{0, 0}, {-1, 0}, {1, 0}, {0, 1}, {0, 1}},      // T
    {{0, 0}, {-1, 0}, {1, 0}, {2, 0}, {2, 0}},      // I
    {{0, 0}, {-1, 0}, {1, 0}, {1, 1}, {1, 1}},      // J
    {{0, 0}, {-1, 0}, {1, 0}, {1, -1}, {1, -1}},    // L
    {{0, 0}, {0, -1}, {1, 0}, {1, 1}, {1, 1}},      // S
    {{0, 0}, {0, 1}, {1, 0}, {1, -1}, {1, -1}},     // Z
    {{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}},     // X
    {{0, 0}, {1, 0}, {1, -1}, {-1, -1}, {-1, 0}},   // U
    {{0, 0}, {1, 0}, {1, 1}, {-1, 0}, {-1, -1}},    // Z of five, mirrored
    {{0, 0}, {1, 0}, {1, -1}, {-1, 0}, {-1, 1}},    // Z of five
    {{0, 0}, {1, 0}, {0, -1}, {-1, 0}, {-2, 0}},    // Y, bump up
    {{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {-2, 0}},     // Y, bump down
    {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {1, -1}},      // P
    {{0, 0}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}},   // P, mirrored
    {{0, 0}, {1, 0}, {2, 0}, {-1, 0}, {-2, 0}},     // I of five
    {{0, 0}, {1, 0}, {1, -1}, {-1, 0}, {-2, 0}},    // L of five, end up
    {{0, 0}, {1, 0}, {1, 1}, {-1, 0}, {-2, 0}},     // L of five, end down
    {{0, 0}, {1, 0}, {0, -1}, {-1, 0}, {-1, 1}},    // F, mirrored
    {{0, 0}, {1, 0}, {-1, -1}, {-1, 0}, {0, 1}},    // F
    {{0, 0}, {1, 1}, {0, 1}, {-1, 0}, {-1, -1}},    // W
    {{0, 0}, {0, 1}, {0, -1}, {1, -1}, {-1, -1}},   // T of five
    {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}},   // V, origin outside
    {{0, 0}, {0, -1}, {1, -1}, {-1, 0}, {-2, 0}},   // N, mirrored
    {{-2, -1}, {-1, -1}, {0, -1}, {0, 0}, {1, 0}},  // N
};

constexpr int Kicks[] = {0, 1, -1, 2, -2, 3, -3};

// Corner neighbours count: cells touching only at a corner form one group.
constexpr Offset Neighbours[] = {{-1, 0}, {0, 1},  {1, 0},  {0, -1},
                                 {1, 1},  {1, -1}, {-1, 1}, {-1, -1}};

}  // namespace

DroplaClassic::DroplaClassic(TCanvas* targetCanvas, int originX, int originY, int columns, int rows,
                             int cellsPerPiece, TPicture* fill, TPicture* empty, TPicture* del)
    : DroplaRoot(targetCanvas, originX, originY, columns, rows, cellsPerPiece, fill, empty, del) {
  if (cellsPerPiece == 5) {
    KindCount = 25;
    CellsPerPiece = 5;
  } else {
    KindCount = 7;
    CellsPerPiece = 4;
  }
  PlaceFirstPiece(7, false);
}

int DroplaClassic::BoardWidth() { return CellWidth() * Columns; }

int DroplaClassic::BoardHeight() { return CellHeight() * Rows; }

TPoint DroplaClassic::CellPos(int& column, int& row) {
  return {CellWidth() * column + OriginX, CellHeight() * row + OriginY};
}

void DroplaClassic::NewPiece(int kind) {
  PieceY = 0;
  PieceX = static_cast<int>((Columns - 0.1) * 0.5 + 1.0);
  // The owner may set any kind count (a loaded game does): never index past
  // the table or divide by zero.
  const int kinds = KindCount < 1 ? 1 : (KindCount > TableKinds ? TableKinds : KindCount);
  Kind = kind >= kinds ? kinds - 1 : (kind < 0 ? 0 : kind);
  for (int i = 0; i < CellsPerPiece && i < MaxPieceCells; ++i) {
    const Offset cell = Pieces[Kind][i < TableCells ? i : TableCells - 1];
    PieceDX[i] = cell.dx;
    PieceDY[i] = cell.dy;
  }
  if (Kind > 6)
    NextKind = RandomKind(7, 2, Kind) % 7;
  else
    NextKind = RandomKind(kinds, 2, Kind) % kinds;
  Notify(beNewPiece, kind);
}

bool DroplaClassic::Inside(int column, int row) const {
  return column >= 0 && column < Columns && row >= 0 && row < Rows;
}

int DroplaClassic::ShiftX(int dx) {
  try {
    if (Busy) return 0;
    // With diagonal moves every sideways step is also a step down. Targets
    // are wide so that no step, however large, overflows.
    const long long down = DiagonalShift ? std::llabs(dx) : 0;
    for (int i = 0; i < CellsPerPiece; ++i) {
      const long long column = static_cast<long long>(PieceX) + PieceDX[i] + dx;
      const long long row = static_cast<long long>(PieceY) + PieceDY[i] + down;
      if (column < 0 || column >= Columns) return 0;
      if (row < 0) continue;
      if (row >= Rows || Cells[column][row] != 0) return 0;
    }
    MovePiece(beShifted, dx, PieceX + dx, PieceY + static_cast<int>(down));
    return dx;
  } catch (...) {
    return 0;
  }
}

int DroplaClassic::ShiftY(int dy) {
  try {
    if (Busy) return 0;
    for (int i = 0; i < CellsPerPiece; ++i) {
      const int column = PieceX + PieceDX[i];
      const long long row = static_cast<long long>(PieceY) + PieceDY[i] + dy;
      if (row < 0 && dy < 0) return 0;
      if (column < 0 || row < 0) continue;
      if (column >= Columns || row >= Rows || Cells[column][row] != 0) {
        Land();
        return 0;
      }
    }
    if (EndGameIfTopRowFilled()) return 0;
    MovePiece(beMovedDown, dy, PieceX, PieceY + dy);
    return dy;
  } catch (...) {
    return 0;
  }
}

void DroplaClassic::Land() {
  LandPiece();
  if (EndGameIfTopRowFilled()) return;
  NewPiece(NextKind);
}

int DroplaClassic::Rotate(int steps) {
  try {
    if (Busy || steps >= 4 || steps <= -4) return 0;
    if (Kind == 0) return steps;
    int turnedDX[MaxPieceCells];
    int turnedDY[MaxPieceCells];
    for (int i = 0; i < CellsPerPiece; ++i) {
      int a = PieceDX[i];
      int b = PieceDY[i];
      // A quarter turn anticlockwise on the screen (rows grow downwards).
      for (int s = 0; s < steps; ++s) {
        const int turned = b;
        b = -a;
        a = turned;
      }
      turnedDX[i] = a;
      turnedDY[i] = b;
    }
    for (const int kick : Kicks) {
      const int candidate = PieceX + kick;
      bool fits = true;
      for (int i = 0; i < CellsPerPiece && fits; ++i) {
        const int column = candidate + turnedDX[i];
        const int row = PieceY + turnedDY[i];
        if (row < 0) continue;
        fits = column >= 0 && column < Columns && row < Rows && Cells[column][row] == 0;
      }
      if (!fits) continue;
      MovePiece(beRotated, steps, candidate, PieceY, turnedDX, turnedDY);
      return steps;
    }
    return 0;
  } catch (...) {
    return 0;
  }
}

// Groups not connected to the bottom row fall one row. True when one did.
bool DroplaClassic::GravityStep() {
  for (int column = 0; column < Columns; ++column)
    for (int row = 0; row < Rows; ++row) Marks[column][row] = -1;
  for (int column = 0; column < Columns; ++column) FloodFill(column, Rows - 1, 0);
  int group = 1;
  for (int row = Rows - 2; row >= 0; --row)
    for (int column = 0; column < Columns; ++column)
      if (FloodFill(column, row, group) != 0) ++group;
  if (group == 1) return false;
  // Bottom cells first, so each cell falls into a place already vacated.
  for (int row = Rows - 2; row >= 0; --row)
    for (int column = 0; column < Columns; ++column)
      if (Cells[column][row] != 0 && Marks[column][row] > 0) {
        Cells[column][row] = 0;
        Cells[column][row + 1] = 1;
      }
  PaintBoard();
  Notify(beRepaint, DirtyArg());
  return true;
}

// Shows every full row in the highlight picture together. True when one was.
bool DroplaClassic::HighlightStep() {
  if (!DelGraphic) return false;
  bool highlighted = false;
  for (int row = Rows - 1; row >= 1; --row)
    if (grid::RowFull(Cells, Columns, row)) {
      highlighted = true;
      HighlightLine(row);
    }
  if (highlighted && OnBoardEvent) {
    Notify(beRepaint, DirtyArg());
    LinePause(platform::GetTickCount());
  }
  return highlighted;
}

// Removes every full row (row 0 is never tested); the rows above move down
// and row 0 keeps its cells. Returns the number removed.
int DroplaClassic::RemovalStep() {
  int removed = 0;
  for (int row = Rows - 1; row >= 1; --row)
    // After `row` removals the row holds copies of row 0 only: if that is full
    // too, removing again would never end.
    for (int again = 0; again < row && grid::RowFull(Cells, Columns, row); ++again) {
      for (int column = 0; column < Columns; ++column) Cells[column][row] = 0;
      ++removed;
      for (int k = row; k >= 1; --k)
        for (int column = 0; column < Columns; ++column) Cells[column][k] = Cells[column][k - 1];
    }
  if (removed != 0 && OnBoardEvent) {
    PaintBoard();
    Notify(beRepaint, DirtyArg());
    LinePause(platform::GetTickCount());
  }
  return removed;
}

int DroplaClassic::ClearLines() {
  constexpr int MaxPasses = 101;
  int total = 0;
  for (int pass = 0; pass < MaxPasses; ++pass) {
    const bool fell = GravityStep();
    const bool highlighted = HighlightStep();
    const int removed = RemovalStep();
    total += removed;
    if (!fell && !highlighted && removed == 0) break;
  }
  if (total > 0) {
    Score += 2 * total - 1;
    Lines += total;
  }
  return total;
}

// An explicit stack of fixed size instead of recursion: every cell is pushed
// at most once (it is marked when pushed), so the board's cell count bounds it.
int DroplaClassic::FloodFill(int column, int row, int mark) {
  if (!Inside(column, row) || Cells[column][row] == 0 || Marks[column][row] >= 0) return 0;
  std::array<Place, MaxColumns * MaxRows> pending;
  int top = 0;
  Marks[column][row] = mark;
  pending[top++] = {column, row};
  int count = 1;
  while (top > 0) {
    const Place cell = pending[--top];
    for (const Offset n : Neighbours) {
      const int c = cell.column + n.dx;
      const int r = cell.row + n.dy;
      if (!Inside(c, r) || Cells[c][r] == 0 || Marks[c][r] >= 0) continue;
      Marks[c][r] = mark;
      pending[top++] = {c, r};
      ++count;
    }
  }
  return count;
}
