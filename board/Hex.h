#pragma once

#include "Root.h"

// The board of flat-topped hexagons in doubled coordinates: a cell exists where
// column and row have the same parity, the cell below (x, y) is (x, y + 2), and
// odd columns sit half a cell lower on screen than even ones.

// Vertical part of the last plain sideways step (-1 half a cell up, +1 down, 0
// after a step of two columns); the next single step goes the other way. Shared
// by every hexagonal board of the process and never reset.
extern int HexShiftToggle;

class DroplaHex : public DroplaRoot {
 public:
  DroplaHex(TCanvas* targetCanvas, int originX, int originY, int columns, int rows,
            int cellsPerPiece, TPicture* fill, TPicture* empty, TPicture* del);

  int BoardWidth() override;
  int BoardHeight() override;
  // A column without a cell in that row moves to the next column, which has one.
  TPoint CellPos(int& x, int& y) override;
  void ShowCell(CellPicture picture, int& x, int& y, bool overBackground) override;
  void NewPiece(int kind) override;
  int ShiftX(int dx) override;
  // One step of the piece is two rows (one whole cell).
  int ShiftY(int dy) override;
  // Steps of 60 degrees, counter-clockwise on screen.
  int Rotate(int steps) override;
  int ClearLines() override;
  int FloodFill(int x, int y, int mark) override;

 private:
  // A corner of the cells' outlines: quarter cells across, half cells down.
  TPoint LatticePoint(int quarterColumn, int halfRow);
  bool Blocked(long long x, long long y) const;
  void Land();
  bool ClearFamily(int firstLine, int lowestLine, int oddColumnRow, int& removed);
  void RemoveLine(int line, int oddColumnRow);
  bool Gravity();
};
