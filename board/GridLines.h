#pragma once

#include <array>

// The lines a landing clears and the cells the game-over test looks at, for
// the three geometries, on a plain grid indexed [column][row] whose non-zero
// entries are filled cells. The boards clear their lines by these, and a saved
// game's grid is judged by them without a board: nothing here draws, keeps
// state or draws a random number.
namespace grid {

// In the order of the game types, which come in pairs of one geometry.
enum class Geometry { Hexagon, Square, Triangle };

// Remainder truncated toward zero: -1 counts as odd.
constexpr bool Odd(int value) { return value % 2 != 0; }

// Any cell of row 0: the game-over test of the square and triangular boards.
template <typename Grid>
bool TopRowFilled(const Grid& cells, int columns) {
  for (int column = 0; column < columns; ++column)
    if (cells[column][0] != 0) return true;
  return false;
}

// Squares: a line is a row; row 0 is never one.
template <typename Grid>
bool RowFull(const Grid& cells, int columns, int row) {
  if (columns <= 0) return false;  // a row of no cells is no line
  for (int column = 0; column < columns; ++column)
    if (cells[column][row] == 0) return false;
  return true;
}

// Hexagons in doubled coordinates: two families of zig-zag lines, each line
// taking one cell of every column, the even columns' at the line's row and
// the odd columns' one row higher (first family) or lower (second family).
inline constexpr int HexFirstFamily = -1;
inline constexpr int HexSecondFamily = 1;

// The two families, in the order they are cleared: the first line of each
// counted up from the bottom row, the lowest line it reaches, the family.
struct HexFamily {
  int firstFromBottom;
  int lowestLine;
  int oddColumnRow;
};
inline constexpr HexFamily HexFamilies[] = {{1, 2, HexFirstFamily}, {3, 0, HexSecondFamily}};

constexpr int HexLineRow(int line, int x, int oddColumnRow) { return Odd(x) ? line + oddColumnRow : line; }

template <typename Grid>
bool HexLineFull(const Grid& cells, int columns, int line, int oddColumnRow) {
  // A line lies on existing cells only when its even-column row is even,
  // which needs an odd number of rows.
  if (Odd(line)) return false;
  for (int x = 0; x < columns; ++x)
    if (cells[x][HexLineRow(line, x, oddColumnRow)] == 0) return false;
  return true;
}

// The top cell of any column: row 0 of the even columns, row 1 of the odd ones.
template <typename Grid>
bool HexTopFilled(const Grid& cells, int columns, int rows) {
  for (int x = 0; x < columns; ++x) {
    const int top = Odd(x) ? 1 : 0;
    if (top < rows && cells[x][top] != 0) return true;
  }
  return false;
}

// Triangles: cell (x, y) points right when x and y have the same parity. A
// line is a zig-zag band of two rows R and R + direction, walked from (0, R).
constexpr bool RightPointing(int column, int row) { return (column - row) % 2 == 0; }

// The bands are cleared in two passes: first those whose lower row is the
// bottom row, then those one row higher. Each pass starts at its lowest band.
struct BandPass {
  int first;
  int direction;
};
inline std::array<BandPass, 2> BandPasses(int rows) {
  const bool oddRows = rows % 2 != 0;
  return {{{oddRows ? rows - 1 : rows - 2, oddRows ? -1 : 1}, {oddRows ? rows - 3 : rows - 2, oddRows ? 1 : -1}}};
}

// One step along a band: a right-pointing cell steps to the other row and
// turns the direction, a left-pointing one to the next column. False, with
// cell and direction unchanged, when the step would leave the board.
inline bool NextCellInBand(int columns, int rows, int& direction, int& x, int& y) {
  const int entry = direction;
  const int d = direction >= 0 ? 1 : -1;
  direction = d;
  int nextX = x;
  int nextY = y;
  if (RightPointing(x, y)) {
    nextY += d;
    direction = -d;
  } else {
    nextX += 1;
  }
  if (nextX < 0 || nextX >= columns || nextY < 0 || nextY >= rows) {
    direction = entry;
    return false;
  }
  x = nextX;
  y = nextY;
  return true;
}

// Full when the walk takes at least one step and every cell it visits, the
// start cell included, is filled.
template <typename Grid>
bool BandFull(const Grid& cells, int columns, int rows, int row, int direction) {
  const auto filled = [&](int x, int y) { return x >= 0 && x < columns && y >= 0 && y < rows && cells[x][y] != 0; };
  int x = 0;
  int y = row;
  if (!filled(x, y)) return false;
  bool stepped = false;
  while (NextCellInBand(columns, rows, direction, x, y)) {
    if (!filled(x, y)) return false;
    stepped = true;
  }
  return stepped;
}

// What a game in play never holds: a full line, which every landing clears.
template <typename Grid>
bool HoldsFullLine(Geometry geometry, const Grid& cells, int columns, int rows) {
  switch (geometry) {
    case Geometry::Hexagon:
      for (const HexFamily& family : HexFamilies)
        for (int line = rows - family.firstFromBottom; line >= family.lowestLine; line -= 2)
          if (HexLineFull(cells, columns, line, family.oddColumnRow)) return true;
      return false;
    case Geometry::Square:
      for (int row = rows - 1; row >= 1; --row)
        if (RowFull(cells, columns, row)) return true;
      return false;
    case Geometry::Triangle:
      for (const BandPass& pass : BandPasses(rows))
        for (int row = pass.first; row >= 0; row -= 2)
          if (BandFull(cells, columns, rows, row, pass.direction)) return true;
      return false;
  }
  return false;
}

// Nor a filled cell where the game-over test looks, since that ends it.
template <typename Grid>
bool TopFilled(Geometry geometry, const Grid& cells, int columns, int rows) {
  return geometry == Geometry::Hexagon ? HexTopFilled(cells, columns, rows) : TopRowFilled(cells, columns);
}

}  // namespace grid
