#pragma once

// A square board on a patterned off-screen target, with pictures whose
// transparent holes show what lies beneath them.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "BoardTestSupport.h"
#include "Classic.h"

namespace boardtest {

inline constexpr QRgb FillColour = 0xC00000;
inline constexpr QRgb EmptyColour = 0x808080;
inline constexpr QRgb DelColour = 0xE0E000;

class SquareBoardTest : public ::testing::Test {
 protected:
  static constexpr int CellW = 8;
  static constexpr int CellH = 6;
  static constexpr int Left = 10;
  static constexpr int Top = 20;
  // Transparent holes of the fill and the empty picture (picture
  // coordinates, apart from each other) and a pixel inside each.
  static constexpr QRect FillHole{2, 2, 3, 2};
  static constexpr QPoint InFillHole{3, 3};
  static constexpr QRect EmptyHole{5, 0, 2, 2};
  static constexpr QPoint InEmptyHole{6, 1};

  SquareBoardTest() {
    Target.SetSize(120, 160);
    for (int y = 0; y < 160; ++y)
      for (int x = 0; x < 120; ++x) Target.Image().setPixel(x, y, Pattern(x, y));
  }

  // The target's pattern before any drawing.
  static QRgb Pattern(int x, int y) { return qRgb(x * 2 % 256, y, 0x40); }

  DroplaClassic& Make(int columns = 10, int rows = 20, int cellsPerPiece = 4, bool withDel = true) {
    Board = std::make_unique<DroplaClassic>(Target.Canvas(), Left, Top, columns, rows,
                                            cellsPerPiece, &Fill, &Empty, withDel ? &Del : nullptr);
    Board->SaveBackground();
    return *Board;
  }

  // Places the falling piece of the kind with its origin at (x, y).
  void Place(int kind, int x, int y) {
    Board->NewPiece(kind);
    Board->PieceX = x;
    Board->PieceY = y;
  }

  void FillRow(int row, std::initializer_list<int> gaps = {}) {
    for (int column = 0; column < Board->Columns; ++column) Board->Cells[column][row] = 1;
    for (int gap : gaps) Board->Cells[gap][row] = 0;
  }

  int FilledCount() const {
    int count = 0;
    for (int column = 0; column < Board->Columns; ++column)
      for (int row = 0; row < Board->Rows; ++row) count += Board->Cells[column][row];
    return count;
  }

  TRect CellRect(int column, int row) const {
    const int x = Left + column * CellW;
    const int y = Top + row * CellH;
    return {x, y, x + CellW, y + CellH};
  }

  // Colour of the cell at a pixel that no hole covers, or at a point of it.
  QRgb CellColour(int column, int row, QPoint at = {0, 0}) const {
    return PixelAt(Target, Left + column * CellW + at.x(), Top + row * CellH + at.y());
  }
  // The target's pattern at that point, as SaveBackground took it.
  static QRgb PatternAt(int column, int row, QPoint at) {
    return Pattern(Left + column * CellW + at.x(), Top + row * CellH + at.y()) & 0xFFFFFF;
  }

  TestClock Clock{1000, 1};
  TBitmap Target;
  TPicture Fill = MakePicture(CellW, CellH, FillColour, FillHole);
  TPicture Empty = MakePicture(CellW, CellH, EmptyColour, EmptyHole);
  TPicture Del = MakePicture(CellW, CellH, DelColour);
  std::unique_ptr<DroplaClassic> Board;
};

}  // namespace boardtest
