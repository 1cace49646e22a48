#include "Hex.h"

#include <algorithm>
#include <cstdlib>

#include "ClipScope.h"
#include "Clock.h"
#include "GridLines.h"

int HexShiftToggle = 1;

namespace {

constexpr int ShapeCount = 21;
constexpr int FourCellKinds = 10;
constexpr int ShapeCells = 5;
constexpr int MaxPasses = 101;

struct Offset {
  int dx;
  int dy;
};

// Kinds 0 to 9 have four cells and repeat one as their fifth entry.
constexpr Offset HexShapes[ShapeCount][ShapeCells] = {
    {{0, 0}, {0, 2}, {0, -2}, {0, -4}, {0, 0}},
    {{0, 0}, {1, -1}, {0, -2}, {-1, -1}, {0, 0}},
    {{0, 0}, {0, -2}, {0, 2}, {1, -1}, {0, 0}},
    {{0, 0}, {0, -2}, {0, 2}, {-1, -1}, {0, 0}},
    {{0, 0}, {1, 1}, {-1, 1}, {-2, 0}, {0, 0}},
    {{0, 0}, {1, -1}, {-1, -1}, {-2, 0}, {0, 0}},
    {{-2, 0}, {-1, -1}, {0, -2}, {1, -1}, {1, -1}},
    {{-1, -1}, {0, -2}, {1, -1}, {2, 0}, {2, 0}},
    {{0, 0}, {0, 2}, {1, -1}, {-1, -1}, {0, 0}},
    {{0, 2}, {-1, 1}, {-1, -1}, {0, -2}, {0, -2}},
    {{0, 0}, {-1, -1}, {0, -2}, {1, -1}, {0, 2}},
    {{-1, -1}, {0, 0}, {1, -1}, {0, 2}, {0, 4}},
    {{0, -2}, {1, -1}, {0, 0}, {1, 1}, {0, 2}},
    {{0, -2}, {0, 0}, {1, 1}, {0, 2}, {0, 4}},
    {{-1, 1}, {-1, -1}, {0, -2}, {1, -1}, {1, 1}},
    {{1, -3}, {0, -2}, {0, 0}, {0, 2}, {1, 3}},
    {{-2, 0}, {-1, 1}, {0, 0}, {1, 1}, {2, 0}},
    {{-1, -3}, {0, -2}, {-1, -1}, {1, -1}, {-1, 1}},
    {{0, -4}, {0, -2}, {0, 0}, {0, 2}, {0, 4}},
    {{-2, 0}, {-1, -1}, {0, -2}, {1, -1}, {2, 0}},
    {{-1, -1}, {0, 0}, {1, -1}, {-1, 1}, {1, 1}},
};

constexpr int Kicks[] = {0, 1, -1, 2, -2, 3, -3};

// Lower right, below, lower left, upper left, above, upper right.
constexpr Offset Neighbours[] = {{1, 1}, {0, 2}, {-1, 1}, {-1, -1}, {0, -2}, {1, -1}};

using grid::Odd;

}  // namespace

DroplaHex::DroplaHex(TCanvas* targetCanvas, int originX, int originY, int columns, int rows,
                     int cellsPerPiece, TPicture* fill, TPicture* empty, TPicture* del)
    : DroplaRoot(targetCanvas, originX, originY, columns, rows, cellsPerPiece, fill, empty, del) {
  KindCount = cellsPerPiece == 5 ? ShapeCount : FourCellKinds;
  CellsPerPiece = cellsPerPiece == 5 ? 5 : 4;
  PlaceFirstPiece(7, true);
}

int DroplaHex::BoardWidth() { return ((3 * CellWidth()) / 2 * (Columns - 1)) / 2 + CellWidth(); }

int DroplaHex::BoardHeight() { return CellHeight() * ((Rows + 1) / 2); }

TPoint DroplaHex::CellPos(int& x, int& y) {
  if (Odd(x) != Odd(y)) ++x;
  return LatticePoint(3 * x, y);
}

TPoint DroplaHex::LatticePoint(int quarterColumn, int halfRow) {
  return {(CellWidth() * quarterColumn + 4 * OriginX) / 4,
          (CellHeight() * halfRow + 2 * OriginY) / 2};
}

void DroplaHex::ShowCell(CellPicture picture, int& x, int& y, bool overBackground) {
  if (!TargetCanvas) return;
  const TPoint p = CellPos(x, y);
  const int cw = CellWidth();
  const int ch = CellHeight();
  if (p.x < OriginX || p.y < OriginY || p.x + cw > OriginX + BoardWidth() ||
      p.y + ch > OriginY + BoardHeight())
    return;
  // Corners on the board's lattice of quarter cells across and half cells
  // down, which each neighbour shares: neighbouring hexagons meet on the same
  // edges, with no pixel between them or in both.
  const int q = 3 * x;
  const TPoint hexagon[] = {LatticePoint(q + 1, y),     LatticePoint(q + 3, y),
                            LatticePoint(q + 4, y + 1), LatticePoint(q + 3, y + 2),
                            LatticePoint(q + 1, y + 2), LatticePoint(q, y + 1)};
  const ClipScope clip(*TargetCanvas, hexagon);
  DroplaRoot::ShowCell(picture, x, y, overBackground);
}

void DroplaHex::NewPiece(int kind) {
  const int pool = Score < 5 ? 6 : Score < 10 ? 8 : Score < 15 ? 9 : KindCount;
  PieceY = 0;
  PieceX = (Columns - 1) / 2;
  if (Odd(PieceX)) ++PieceX;
  Kind = kind >= KindCount ? KindCount - 1 : kind < 0 ? 0 : kind;
  // The table knows only its own kinds, whatever KindCount the owner wrote.
  const Offset* shape = HexShapes[std::clamp(Kind, 0, ShapeCount - 1)];
  for (int i = 0; i < CellsPerPiece; ++i) {
    PieceDX[i] = shape[i % ShapeCells].dx;
    PieceDY[i] = shape[i % ShapeCells].dy;
  }
  NextKind = Kind >= FourCellKinds ? RandomKind(FourCellKinds, 0, Kind) : RandomKind(pool, 0, Kind);
  Notify(beNewPiece, kind);
}

bool DroplaHex::Blocked(long long x, long long y) const {
  if (y < 0) return false;
  return x < 0 || x >= Columns || y >= Rows || Cells[x][y] != 0;
}

int DroplaHex::ShiftX(int dx) {
  try {
    if (Busy || dx == 0) return 0;
    // Wide arithmetic: a step of any size is only blocked, never an overflow.
    long long s;
    if (DiagonalShift) {
      s = std::llabs(dx);
    } else if (Odd(dx)) {
      HexShiftToggle = HexShiftToggle > 0 ? -1 : 1;
      s = HexShiftToggle;
    } else {
      HexShiftToggle = 0;
      s = 0;
    }
    for (int i = 0; i < CellsPerPiece; ++i) {
      const long long x = static_cast<long long>(PieceX) + dx + PieceDX[i];
      if (x < 0 || x >= Columns || Blocked(x, PieceY + s + PieceDY[i])) return 0;
    }
    MovePiece(beShifted, dx, PieceX + dx, PieceY + static_cast<int>(s));
    return dx;
  } catch (...) {
    return 0;
  }
}

int DroplaHex::ShiftY(int dy) {
  try {
    if (Busy) return 0;
    for (int i = 0; i < CellsPerPiece; ++i) {
      const int x = PieceX + PieceDX[i];
      const long long y = PieceY + PieceDY[i] + 2LL * dy;
      if (dy < 0 && y < 0) return 0;
      if (x < 0 || y < 0) continue;
      if (x >= Columns || y >= Rows || Cells[x][y] != 0) {
        Land();
        return 0;
      }
    }
    if (grid::HexTopFilled(Cells, Columns, Rows)) {
      EndGame();
      return 0;
    }
    MovePiece(beMovedDown, dy, PieceX, PieceY + 2 * dy);
    return dy;
  } catch (...) {
    return 0;
  }
}

void DroplaHex::Land() {
  LandPiece();
  if (grid::HexTopFilled(Cells, Columns, Rows)) {
    EndGame();
    return;
  }
  NewPiece(NextKind);
}

int DroplaHex::Rotate(int steps) {
  try {
    if (Busy || steps <= -6 || steps >= 6) return 0;
    int turnedX[MaxPieceCells];
    int turnedY[MaxPieceCells];
    for (int i = 0; i < CellsPerPiece; ++i) {
      int a = PieceDX[i];
      int b = PieceDY[i];
      for (int step = 0; step < steps; ++step) {
        const int turnedA = (a + b) / 2;
        b = (b - 3 * a) / 2;
        a = turnedA;
      }
      turnedX[i] = a;
      turnedY[i] = b;
    }
    for (const int kick : Kicks) {
      // An odd column step also takes half a row, to stay on an existing cell.
      const int x = PieceX + kick;
      const int y = PieceY + (Odd(kick) ? 1 : 0);
      bool fits = true;
      for (int i = 0; i < CellsPerPiece && fits; ++i) fits = !Blocked(x + turnedX[i], y + turnedY[i]);
      if (!fits) continue;
      MovePiece(beRotated, steps, x, y, turnedX, turnedY);
      return steps;
    }
    return 0;
  } catch (...) {
    return 0;
  }
}

int DroplaHex::ClearLines() {
  int removed = 0;
  for (int pass = 0; pass < MaxPasses; ++pass) {
    bool changed = Gravity();
    for (const grid::HexFamily& family : grid::HexFamilies)
      changed |= ClearFamily(Rows - family.firstFromBottom, family.lowestLine, family.oddColumnRow, removed);
    if (!changed) break;
  }
  if (removed > 0) {
    Score += 2 * removed - 1;
    Lines += removed;
  }
  return removed;
}

// Every floating group (not connected to a floor cell) falls one cell.
bool DroplaHex::Gravity() {
  for (int x = 0; x < Columns; ++x)
    for (int y = 0; y < Rows; ++y) Marks[x][y] = -1;
  // The lowest cell of each column: row Rows - 1 or Rows - 2, by parity.
  for (int x = 0; x < Columns; ++x) FloodFill(x, Rows - 1 - (Odd(x) != Odd(Rows - 1) ? 1 : 0), 0);
  int group = 1;
  for (int y = Rows - 3; y >= 0; --y)
    for (int x = 0; x < Columns; ++x)
      if (FloodFill(x, y, group) != 0) ++group;
  if (group == 1) return false;
  // Bottom cells first, so that a group never lands on its own cells.
  for (int y = Rows - 3; y >= 0; --y)
    for (int x = 0; x < Columns; ++x)
      if (Marks[x][y] > 0 && Cells[x][y] != 0) {
        Cells[x][y] = 0;
        Cells[x][y + 2] = 1;
      }
  PaintBoard();
  Notify(beRepaint, DirtyArg());
  return true;
}

// Empties the line and lets every cell above it drop one cell in its column.
// A column's top cell keeps its content; row 2 of an even column takes row 0,
// the same in both families.
void DroplaHex::RemoveLine(int line, int oddColumnRow) {
  for (int x = 0; x < Columns; ++x) Cells[x][grid::HexLineRow(line, x, oddColumnRow)] = 0;
  for (int r = line; r >= 2; r -= 2)
    for (int x = 0; x < Columns; ++x) {
      const int y = grid::HexLineRow(r, x, oddColumnRow);
      if (y >= 2) Cells[x][y] = Cells[x][y - 2];
    }
}

// Highlights and then removes the full lines of one family, from firstLine up
// to lowestLine. Returns whether anything was highlighted or removed.
bool DroplaHex::ClearFamily(int firstLine, int lowestLine, int oddColumnRow, int& removed) {
  bool highlighted = false;
  if (DelGraphic) {
    for (int line = firstLine; line >= lowestLine; line -= 2)
      if (grid::HexLineFull(Cells, Columns, line, oddColumnRow)) {
        HighlightLine(line);
        HighlightLine(line + oddColumnRow);
        highlighted = true;
      }
    if (highlighted && OnBoardEvent) {
      const std::uint32_t start = platform::GetTickCount();
      Notify(beRepaint, DirtyArg());
      LinePause(start);
    }
  }
  int removedHere = 0;
  int repeats = 0;
  for (int line = firstLine; line >= lowestLine;) {
    // After line / 2 removals the line holds only copies of the kept top
    // cells: if those make it full, removing again would never end.
    if (repeats < std::max(line / 2, 1) && grid::HexLineFull(Cells, Columns, line, oddColumnRow)) {
      RemoveLine(line, oddColumnRow);
      ++removedHere;
      ++repeats;
    } else {
      line -= 2;
      repeats = 0;
    }
  }
  if (removedHere > 0 && OnBoardEvent) {
    const std::uint32_t start = platform::GetTickCount();
    PaintBoard();
    Notify(beRepaint, DirtyArg());
    LinePause(start);
  }
  removed += removedHere;
  return highlighted || removedHere > 0;
}

int DroplaHex::FloodFill(int x, int y, int mark) {
  if (Odd(x) != Odd(y)) return 0;
  if (x < 0 || x >= Columns || y < 0 || y >= Rows) return 0;
  if (Cells[x][y] == 0 || Marks[x][y] >= 0) return 0;
  Marks[x][y] = mark;
  int count = 1;
  for (const Offset& n : Neighbours) count += FloodFill(x + n.dx, y + n.dy, mark);
  return count;
}
