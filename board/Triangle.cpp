/*
 * Implements the board of triangles: each column is a strip of triangles pointing right or left by
 * grid::RightPointing, rows count half cells, and the cell below is two rows down. A piece is an
 * origin plus per-cell offsets taken from a shape table; rotation maps each offset through the
 * turn cycles, and a sideways step also moves a row up or down. ShiftY lands a blocked piece
 * through LandPiece, which calls ClearLines to highlight and remove full bands, and the game ends
 * once the top row holds a cell. Two globals carry state across every triangular board of the
 * process.
 */
#include "Triangle.h"

#include <algorithm>
#include <string>

#include "ClipScope.h"
#include "Clock.h"
#include "GridLines.h"
#include "LogError.h"
#include "Random.h"

// Vertical part of the last plain sideways step, flipping between -1 and +1 on each one; changed
// only when DiagonalShift is off and never reset.
int TriangleShiftToggle = 1;
// The kind last passed to NewPiece by any triangular board; -1 before the first.
int TrianglePreviousKind = -1;

namespace {

struct Offset {
  int dx;
  int dy;
};

constexpr int ShapeKinds = 10;
constexpr int ShapeCells = 5;

// Kinds 0 to 3 have four cells and repeat one as their fifth entry.
constexpr Offset TriangleShapes[ShapeKinds][ShapeCells] = {
    {{0, -2}, {0, -1}, {0, 0}, {0, 1}, {0, 1}},
    {{0, -1}, {0, 0}, {0, 1}, {0, 2}, {0, 2}},
    {{0, 0}, {0, -1}, {1, -1}, {1, 0}, {1, 0}},
    {{-1, 0}, {0, 0}, {0, -1}, {0, 1}, {0, 1}},
    {{1, -2}, {1, -1}, {1, 0}, {1, 1}, {1, 2}},
    {{0, 0}, {0, -1}, {1, -1}, {1, 0}, {1, 1}},
    {{0, 0}, {0, -1}, {1, -2}, {1, -1}, {1, 0}},
    {{0, 0}, {0, -1}, {0, -2}, {1, -1}, {1, 0}},
    {{-1, 0}, {0, -1}, {0, 0}, {1, -1}, {1, 0}},
    {{0, 0}, {0, -1}, {1, -1}, {1, 0}, {2, 0}},
};

// One turn (60 degrees counter-clockwise about the origin cell's right corner)
// maps each offset to the next one of its cycle.
constexpr Offset TriangleTurns[4][6] = {
    {{0, -1}, {0, 0}, {0, 1}, {1, 1}, {1, 0}, {1, -1}},
    {{2, 0}, {1, -2}, {0, -2}, {-1, 0}, {0, 2}, {1, 2}},
    {{2, 1}, {2, -2}, {0, -3}, {-1, -1}, {-1, 2}, {1, 3}},
    {{2, 2}, {2, -1}, {1, -3}, {-1, -2}, {-1, 1}, {0, 3}},
};

// Column offsets tried for a rotated piece, nearest first and alternating sides.
constexpr int Kicks[] = {0, 1, -1, 2, -2, 3, -3};

// Rows 0 and 1 keep their content when a band below them is removed, so once
// both are full a band refills for ever. No band can take new content from
// above more than Rows / 2 times, which this bound stays clear of.
constexpr int MaxBandRemovals = 101;

using grid::RightPointing;

// The largest value of side over the pictures that are set; 0 when none is.
int LargestSide(std::initializer_list<TPicture*> pictures, int (TPicture::*side)() const) {
  int largest = 0;
  for (TPicture* picture : pictures)
    if (picture) largest = std::max(largest, (picture->*side)());
  return largest;
}
}  // namespace

DroplaTriangle::DroplaTriangle(TCanvas* targetCanvas, int originX, int originY, int columns,
                               int rows, int cellsPerPiece, TPicture* fillRight,
                               TPicture* fillLeft, TPicture* emptyRight, TPicture* emptyLeft,
                               TPicture* delRight, TPicture* delLeft)
    : DroplaRoot(targetCanvas, originX, originY, columns, rows, cellsPerPiece, nullptr, nullptr,
                 nullptr),
      TriangleCellHeight(0),
      TriangleCellWidth(0),
      TriangleGraphics{{fillRight, emptyRight, delRight}, {fillLeft, emptyLeft, delLeft}} {
  // Any count other than 5 gives the four-cell kinds 0 to 3.
  const bool fiveCells = cellsPerPiece == 5;
  KindCount = fiveCells ? 10 : 4;
  CellsPerPiece = fiveCells ? 5 : 4;
  PlaceFirstPiece(KindCount, true);

  const auto pictures = {fillRight, fillLeft, emptyRight, emptyLeft, delRight, delLeft};
  const int width = LargestSide(pictures, &TPicture::Width);
  const int height = LargestSide(pictures, &TPicture::Height);
  // Without pictures the cells are 30 by 25; pictures 30 wide and 26 tall give 30 by 25 as well.
  TriangleCellWidth = width == 0 ? 30 : width;
  TriangleCellHeight = (height == 0 ? 26 : height) - 1;
}

int DroplaTriangle::BoardWidth() { return CellWidth() * Columns; }

// Half a cell more than the rows need: the last row's lower half.
int DroplaTriangle::BoardHeight() { return CellHeight() * (Rows + 2) / 2; }

int DroplaTriangle::CellWidth() { return TriangleCellWidth; }

int DroplaTriangle::CellHeight() { return TriangleCellHeight; }

TPoint DroplaTriangle::CellPos(int& column, int& row) { return LatticePoint(column, row); }

TPoint DroplaTriangle::LatticePoint(int strip, int halfRow) {
  // Rows are half cells, so y is rounded once from the doubled value: with a height of 25 and
  // OriginY 10, half row 3 lies at (75 + 20) / 2 = 47.
  return {CellWidth() * strip + OriginX, (CellHeight() * halfRow + 2 * OriginY) / 2};
}

void DroplaTriangle::ShowCell(CellPicture picture, int& column, int& row, bool overBackground) {
  if (!TargetCanvas) return;
  try {
    const TPoint p = CellPos(column, row);
    const int cw = CellWidth();
    const int ch = CellHeight();
    // A cell whose box would leave the board is not drawn.
    if (p.x < OriginX || p.y < OriginY || p.x + cw > OriginX + BoardWidth() ||
        p.y + ch > OriginY + BoardHeight())
      return;
    const TRect cell{p.x, p.y, p.x + cw, p.y + ch};
    Dirty = UnionRect(Dirty, cell);
    TargetCanvas->CopyMode = TCopyMode::SrcCopy;

    // The triangle within the cell's own column strip, its corners on the
    // half rows that its neighbours share: neighbouring cells meet on the same
    // edges, with no pixel between them or in both. The background restore
    // and the picture both keep to it.
    const bool right = RightPointing(column, row);
    // A right-pointing cell in column 2 has its vertical side on strip edge 2, from half row row
    // to row + 2, and its point on edge 3 at row + 1; a left-pointing one is the mirror image.
    const TPoint top = LatticePoint(column + (right ? 0 : 1), row);
    const TPoint bottom = LatticePoint(column + (right ? 0 : 1), row + 2);
    const TPoint corner = LatticePoint(column + (right ? 1 : 0), row + 1);
    const TPoint triangle[] = {top, bottom, corner};
    const ClipScope clip(*TargetCanvas, triangle);
    // Only empty and deleted pictures first restore the saved background, copied from
    // board-relative coordinates.
    if (overBackground && (picture == cpEmpty || picture == cpDel) && Background)
      TargetCanvas->CopyRect(cell, *Background->Canvas(),
                             {cell.Left - OriginX, cell.Top - OriginY, cell.Right - OriginX,
                              cell.Bottom - OriginY});
    TPicture* const* graphics = TriangleGraphics[right ? 0 : 1];
    // The base picture fields switch to this orientation's set on each draw, so afterwards they
    // hold the last-drawn cell's pictures.
    FillGraphic = graphics[cpFill];
    EmptyGraphic = graphics[cpEmpty];
    DelGraphic = graphics[cpDel];
    if (picture >= cpFill && picture <= cpDel) TargetCanvas->Draw(p.x, p.y, graphics[picture]);
  } catch (...) {
    // A failure is logged with the cell and the draw is skipped.
    LogError("DroplaTriangle::ShowCell",
             "Col=" + std::to_string(column) + " Row=" + std::to_string(row));
  }
}

void DroplaTriangle::NewPiece(int kind) {
  // KindCount clamped to 1 to 10, so every Kind indexes the shape table.
  const int kinds = KindsInPlay();
  PieceY = 0;
  PieceX = (Columns - 1) / 2;
  // The start column is even: with 8 columns (Columns - 1) / 2 is 3, which becomes 4.
  if (PieceX % 2 != 0) ++PieceX;
  Kind = std::clamp(kind, 0, kinds - 1);
  for (int i = 0; i < CellsPerPiece; ++i) {
    // Indexes past the fifth repeat the last entry; four-cell kinds read only their first four.
    const Offset& offset = TriangleShapes[Kind][std::min(i, ShapeCells - 1)];
    PieceDX[i] = offset.dx;
    PieceDY[i] = offset.dy;
  }
  ReseedFromTickCount();
  NextKind = platform::RandomNext() % kinds;
  // The drawn kind is bumped only when it would be the third of a run: previous 2, current 2,
  // drawn 2 gives 3, or 0 when there are only three kinds.
  if (NextKind == TrianglePreviousKind && NextKind == kind) NextKind = (NextKind + 1) % kinds;
  TrianglePreviousKind = kind;
  Notify(beNewPiece, kind);
}

int DroplaTriangle::ShiftX(int dx) {
  try {
    // Any step is cut to one column, its sign, which is also what is reported.
    dx = (dx > 0) - (dx < 0);
    if (dx == 0 || Busy) return 0;
    // With DiagonalShift every step also goes one row down; otherwise the row step alternates with
    // the toggle.
    int down = 1;
    if (!DiagonalShift) {
      TriangleShiftToggle = TriangleShiftToggle > 0 ? -1 : 1;
      down = TriangleShiftToggle;
    }
    for (int i = 0; i < CellsPerPiece; ++i) {
      const int column = PieceX + PieceDX[i];
      const int row = PieceY + PieceDY[i];
      const int targetColumn = column + dx;
      const int targetRow = row + down;
      // Cells above the top are not checked.
      if (targetRow < 0) continue;
      if (targetColumn < 0 || targetColumn >= Columns || targetRow >= Rows ||
          Filled(targetColumn, targetRow))
        return 0;
      // The cell crossed on the way: across a slanted side when the cell
      // points the way it moves, across the vertical side otherwise.
      const bool acrossSlant = (dx > 0) == RightPointing(column, row);
      if (acrossSlant ? Filled(column, targetRow) : Filled(targetColumn, row)) return 0;
    }
    MovePiece(beShifted, dx, PieceX + dx, PieceY + down);
    return dx;
  } catch (...) {
    LogError("DroplaTriangle::ShiftX", "");
    return 0;
  }
}

int DroplaTriangle::ShiftY(int dy) {
  try {
    if (Busy) return 0;
    // Zero counts as a step down; only one cell is moved per call.
    dy = dy < 0 ? -1 : 1;
    bool blocked = false;
    for (int i = 0; i < CellsPerPiece && !blocked; ++i) {
      const int column = PieceX + PieceDX[i];
      const int row = PieceY + PieceDY[i];
      const int targetRow = row + 2 * dy;
      // Moving up stops at the top instead of landing.
      if (dy < 0 && targetRow < 0) return 0;
      if (column < 0 || targetRow < 0) continue;
      // Both the target row and the row between are tested; any block lands the piece.
      blocked = column >= Columns || targetRow >= Rows || Filled(column, targetRow) ||
                Filled(column, row + dy);
    }
    // After landing, a new piece follows unless the top row now holds a cell.
    if (blocked) {
      LandPiece();
      if (!EndGameIfTopRowFilled()) NewPiece(NextKind);
      return 0;
    }
    // A filled top row ends the game even when the piece could still fall.
    if (EndGameIfTopRowFilled()) return 0;
    MovePiece(beMovedDown, dy, PieceX, PieceY + 2 * dy);
    return dy;
  } catch (...) {
    LogError("DroplaTriangle::ShiftY", "");
    return 0;
  }
}

int DroplaTriangle::Rotate(int steps) {
  try {
    // Counts from -5 to 5 are accepted; only positive ones turn the offsets, one cycle step per
    // turn.
    if (Busy || steps <= -6 || steps >= 6) return 0;
    int turnedX[MaxPieceCells];
    int turnedY[MaxPieceCells];
    for (int i = 0; i < CellsPerPiece; ++i) {
      turnedX[i] = PieceDX[i];
      turnedY[i] = PieceDY[i];
      for (int turn = 0; turn < steps; ++turn) RotateCell(turnedX[i], turnedY[i]);
    }
    for (const int kick : Kicks) {
      // An odd kick also goes one row down, keeping the origin right-pointing.
      const int originX = PieceX + kick;
      const int originY = PieceY + (kick % 2 != 0 ? 1 : 0);
      bool fits = true;
      for (int i = 0; i < CellsPerPiece && fits; ++i) {
        const int column = originX + turnedX[i];
        const int row = originY + turnedY[i];
        // Cells above the top always fit; the others must lie on the board in an empty cell.
        fits = row < 0 || (column >= 0 && column < Columns && row < Rows && !Filled(column, row));
      }
      if (!fits) continue;
      // The first kick that fits moves the origin and takes the turned offsets.
      MovePiece(beRotated, steps, originX, originY, turnedX, turnedY);
      return steps;
    }
    return 0;
  } catch (...) {
    LogError("DroplaTriangle::Rotate", "");
    return 0;
  }
}

int DroplaTriangle::ClearLines() {
  int removedLines = 0;
  try {
    // Each pass gives the row to start from and the direction that pairs each row with its
    // neighbour into a band.
    for (const grid::BandPass& pass : grid::BandPasses(Rows)) {
      bool highlighted = false;
      for (int row = pass.first; row >= 0; row -= 2) {
        if (!grid::BandFull(Cells, Columns, Rows, row, pass.direction)) continue;
        highlighted = true;
        HighlightLine(row);
        HighlightLine(row + pass.direction);
      }
      // The highlight is shown and held only when an owner listens.
      if (highlighted && OnBoardEvent) {
        const std::uint32_t start = platform::GetTickCount();
        Notify(beRepaint, DirtyArg());
        LinePause(start);
      }

      bool removed = false;
      // A removed band refills from above at the same row, so that row is tested again before
      // moving up by two; MaxBandRemovals ends the repeats.
      for (int row = pass.first, repeats = 0; row >= 0;) {
        if (repeats < MaxBandRemovals && grid::BandFull(Cells, Columns, Rows, row, pass.direction)) {
          RemoveBand(row, pass.direction);
          ++removedLines;
          ++repeats;
          removed = true;
        } else {
          row -= 2;
          repeats = 0;
        }
      }
      if (removed && OnBoardEvent) {
        const std::uint32_t start = platform::GetTickCount();
        PaintBoard();
        Notify(beRepaint, DirtyArg());
        LinePause(start);
      }
    }
  } catch (...) {
    // On failure the count so far is returned without touching Score or Lines.
    LogError("DroplaTriangle::ClearLines", "");
    return removedLines;
  }
  if (removedLines > 0) {
    // Score: 1 for one band, 3 for two, 5 for three.
    Score += 2 * removedLines - 1;
    Lines += removedLines;
  }
  return removedLines;
}

int DroplaTriangle::FloodFill(int column, int row, int mark) {
  // A negative mark reads as unmarked and would be flooded again without end.
  if (mark < 0 || !RightPointing(column, row) || !Filled(column, row) ||
      Marks[column][row] >= 0)
    return 0;
  Marks[column][row] = mark;
  // Only right-pointing filled cells are visited; the six steps reach lower right, below, lower
  // left, upper left, above and upper right.
  return 1 + FloodFill(column + 1, row + 1, mark) + FloodFill(column, row + 2, mark) +
         FloodFill(column - 1, row + 1, mark) + FloodFill(column - 1, row - 1, mark) +
         FloodFill(column, row - 2, mark) + FloodFill(column + 1, row - 1, mark);
}

bool DroplaTriangle::NextCellInLine(int& direction, TPoint& cell) {
  // grid::NextCellInBand takes direction by reference as well as the cell, so it may update both.
  return grid::NextCellInBand(Columns, Rows, direction, cell.x, cell.y);
}

// Finds the offset in a turn cycle and replaces it with the next entry, so (0, -1) becomes (0, 0);
// an offset in no cycle is left as it is and false returned.
bool DroplaTriangle::RotateCell(int& x, int& y) {
  for (const auto& cycle : TriangleTurns)
    for (int i = 0; i < 6; ++i)
      if (cycle[i].dx == x && cycle[i].dy == y) {
        x = cycle[(i + 1) % 6].dx;
        y = cycle[(i + 1) % 6].dy;
        return true;
      }
  return false;
}

bool DroplaTriangle::Filled(int column, int row) const {
  // Outside the board counts as empty.
  return column >= 0 && column < Columns && row >= 0 && row < Rows && Cells[column][row] != 0;
}

// Empties every cell of the band; everything above falls one cell (two rows).
void DroplaTriangle::RemoveBand(int row, int direction) {
  // The walk starts at column 0 of the given row.
  TPoint cell{0, row};
  do {
    Cells[cell.x][cell.y] = 0;
    // Each column shifts down two rows from the emptied cell; rows 0 and 1 keep their content.
    for (int r = cell.y; r >= 2; r -= 2) Cells[cell.x][r] = Cells[cell.x][r - 2];
  } while (NextCellInLine(direction, cell));
}

// Between 1 and the table's kind count.
int DroplaTriangle::KindsInPlay() const { return std::clamp(KindCount, 1, ShapeKinds); }
