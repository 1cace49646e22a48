#pragma once

#include "Root.h"

// The board of square cells: four-cell pieces (seven kinds) or five-cell
// pieces (twenty-five kinds, the four-cell ones included).
class DroplaClassic : public DroplaRoot {
 public:
  DroplaClassic(TCanvas* targetCanvas, int originX, int originY, int columns, int rows,
                int cellsPerPiece, TPicture* fill, TPicture* empty, TPicture* del);

  int BoardWidth() override;
  int BoardHeight() override;
  TPoint CellPos(int& column, int& row) override;
  void NewPiece(int kind) override;
  int ShiftX(int dx) override;
  int ShiftY(int dy) override;
  int Rotate(int steps) override;
  int ClearLines() override;
  int FloodFill(int column, int row, int mark) override;

 private:
  bool Inside(int column, int row) const;
  void Land();
  bool GravityStep();
  bool HighlightStep();
  int RemovalStep();
};
