#pragma once

#include <array>
#include <string>

// The field of the ball shooter: 17 rows of 19 cells in staggered rows, every
// even row shifted right by half a ball. Row 0 and the columns 0 and 18 are a
// frame that never holds a ball.
namespace zolm {

inline constexpr int cB = 24;      // border around the field
inline constexpr int cD = 32;      // cell pitch and ball diameter
inline constexpr int cR = 16;      // ball radius
inline constexpr int cBR = cB + cR;  // y of row 1's centres: a rising ball stops there
inline constexpr int cDD = cD * cD;  // below this squared distance a ball homes in
inline constexpr int cDM = 24;       // side contact distance (cD * 0.75)
inline constexpr int cDMM = cDM * cDM;
inline constexpr double cXNext = 40, cYNext = 552;  // the next ball
inline constexpr double cXCur = 296, cYCur = 552;   // the launcher

inline constexpr int cRows = 17, cColumns = 19, cCells = cRows * cColumns;
inline constexpr int cFirstRow = 1, cLastRow = 16;  // rows that hold balls
inline constexpr int cFirstColumn = 1, cLastColumn = 17;
inline constexpr int cColours = 6;
// Depths of the ball clips: the cells from 10 up, then the next and current balls.
inline constexpr int cFirstCellDepth = 10, cNextDepth = 333, cCurDepth = 334;

// Walls of the flight: a ball centre at or beyond them bounces.
inline constexpr double cLeftWall = cB + cR;                       // 40
inline constexpr double cRightWall = cB + cD * cLastColumn;        // 568

struct Cell {
  int R = 0, C = 0;
  int COL = 0;         // 0 empty, 1 to 6 the ball colours
  double X = 0, Y = 0; // centre
  int N = 0;           // depth of the ball clip the cell shows
  int F = 0;           // visit flag of the loose-ball search
};

using Cells = std::array<Cell, cCells>;

// The cell at (AR, AC) with its clip at depth ADPT.
Cell _BB(int AR, int AC, int ADPT);
inline constexpr int CellIndex(int r, int c) { return r * cColumns + c; }
inline constexpr bool IsEvenRow(int r) { return r % 2 == 0; }
double CellX(int r, int c);
double CellY(int r);

struct RowColumn {
  int r, c;
};
// The cell under a point; the column is clamped to the field, the row is not
// (a point below the field gives a row above 16).
RowColumn PointToCell(double x, double y);

// The six neighbours of cell i in the order the searches visit them: the two
// above, the two below, left, right. Indices outside the board are -1.
std::array<int, 6> Neighbours(int i);

// The clip name of the ball clip at a depth ("b" + depth).
std::string BallClip(int depth);

}  // namespace zolm
