/*
 * Converts between row and column, flat index and stage coordinates of the staggered board, and
 * lists each cell's six neighbours by flat index.
 */
#include "Board.h"

namespace zolm {

// Even rows start 16 further right: row 1, column 1 is at x 40, and row 2, column 1 is at x 56.
double CellX(int r, int c) { return (c - 1) * cD + (IsEvenRow(r) ? 56 : 40); }

double CellY(int r) { return (r - 1) * cD + 40; }

Cell _BB(int AR, int AC, int ADPT) {
  Cell cell;
  cell.R = AR;
  cell.C = AC;
  cell.X = CellX(AR, AC);
  cell.Y = CellY(AR);
  cell.N = ADPT;
  return cell;
}

RowColumn PointToCell(double x, double y) {
  const int r = static_cast<int>((y - 24) / 32) + 1;
  // Measures from the cell's left edge; for example, x 600 gives column 19, which is clamped to
  // 17.
  int c = static_cast<int>((x - (IsEvenRow(r) ? 40 : 24)) / 32) + 1;
  if (c < cFirstColumn) c = cFirstColumn;
  if (c > cLastColumn) c = cLastColumn;
  return {r, c};
}

std::array<int, 6> Neighbours(int i) {
  const int r = i / cColumns;
  const int ahead = IsEvenRow(r) ? 1 : -1;  // the diagonal side of this row
  // An offset of 19 (cColumns) reaches the same column in the row above or below, and ahead picks
  // the diagonal partner on the side that the half-ball shift favours.
  std::array<int, 6> n{i - 19, i - 19 + ahead, i + 19, i + 19 + ahead, i - 1, i + 1};
  for (int& k : n)
    if (k < 0 || k >= cCells) k = -1;
  return n;
}

std::string BallClip(int depth) { return "b" + std::to_string(depth); }

}  // namespace zolm
