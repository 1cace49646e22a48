#pragma once

#include "Root.h"

// The board of triangular cells. Columns are vertical strips; within a column
// the triangles alternate in orientation and each row lies half a cell below
// the one before, so a piece falls two rows per step. Cell (x, y) points right
// when x and y have the same parity. Full lines are zig-zag bands of two rows.

// Shared by every triangular board of the process (the preview included) and
// never reset: the direction of the next zig-zag sideways step, and the kind
// asked of the last NewPiece.
extern int TriangleShiftToggle;
extern int TrianglePreviousKind;

class DroplaTriangle : public DroplaRoot {
 public:
  // Pictures by orientation: right-pointing first, then left-pointing.
  DroplaTriangle(TCanvas* targetCanvas, int originX, int originY, int columns, int rows,
                 int cellsPerPiece, TPicture* fillRight, TPicture* fillLeft, TPicture* emptyRight,
                 TPicture* emptyLeft, TPicture* delRight, TPicture* delLeft);

  int TriangleCellHeight;
  int TriangleCellWidth;
  // [orientation][picture]: orientation 0 right-pointing, 1 left-pointing;
  // picture 0 fill, 1 empty, 2 del.
  TPicture* TriangleGraphics[2][3];

  int BoardWidth() override;
  int BoardHeight() override;
  int CellWidth() override;
  int CellHeight() override;
  TPoint CellPos(int& column, int& row) override;
  void ShowCell(CellPicture picture, int& column, int& row, bool overBackground) override;
  void NewPiece(int kind) override;
  int ShiftX(int dx) override;
  int ShiftY(int dy) override;
  int Rotate(int steps) override;
  int ClearLines() override;
  int FloodFill(int column, int row, int mark) override;

  // One step along a band; false (cell and direction unchanged) when the step
  // would leave the board.
  bool NextCellInLine(int& direction, TPoint& cell);
  // Turns one piece offset by 60 degrees; false for an offset the turn table lacks.
  bool RotateCell(int& x, int& y);

 private:
  // A corner of the cells' outlines: column strips across, half rows down.
  TPoint LatticePoint(int strip, int halfRow);
  bool Filled(int column, int row) const;
  void RemoveBand(int row, int direction);
  int KindsInPlay() const;
};
