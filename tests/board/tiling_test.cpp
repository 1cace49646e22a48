#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "BoardTestSupport.h"
#include "Classic.h"
#include "Hex.h"
#include "Triangle.h"

using namespace boardtest;

// Every geometry at every size, with the game's own cell pictures: the cells'
// clip shapes tile the well, and the pictures cover their shapes, so that no
// background shows inside the well and a cell drawn empty again is exactly a
// fresh empty cell.

namespace {

enum class Geometry { Squares, Hexagons, Triangles };

struct TilingCase {
  const char* name;
  Geometry geometry;
  int columns, rows;
  bool preview;  // fill pictures only, as the next-piece preview has
};

void PrintTo(const TilingCase& c, std::ostream* os) { *os << c.name; }

constexpr int OriginX = 11, OriginY = 9, Margin = 6;

// In board order: fill, empty, del; the triangular board has each for both
// orientations, right-pointing first.
std::vector<std::string> PictureNames(Geometry geometry) {
  switch (geometry) {
    case Geometry::Squares:
      return {"ClassicFill", "ClassicEmpty", "ClassicDel"};
    case Geometry::Hexagons:
      return {"HexFill", "HexEmpty", "HexDel"};
    case Geometry::Triangles:
      break;
  }
  return {"TriangFill1", "TriangFill2", "TriangEmpty1", "TriangEmpty2", "TriangDel1", "TriangDel2"};
}

// The pictures the game draws its cells with, painted by the build.
std::vector<TPicture> GamePictures(Geometry geometry) {
  std::vector<TPicture> pictures;
  for (const std::string& name : PictureNames(geometry)) {
    TPicture picture;
    EXPECT_TRUE(picture.LoadFromFile(std::string(QUORVANA_CELL_PICTURES_DIR) + "/" + name + ".png"))
        << name;
    pictures.push_back(std::move(picture));
  }
  return pictures;
}

constexpr QRgb Canvas = 0x00FF00FF;
constexpr QRgb BackgroundColour = 0x00404040;
constexpr QRgb FillColour = 0x00C03020;
constexpr QRgb DelColour = 0x0020C040;

// Stand-ins of the game pictures' sizes: fill and del in one opaque colour
// each, empty fully transparent, so that drawing a cell shows exactly which
// pixels its picture and its background restore reach.
std::vector<TPicture> StandIns(Geometry geometry) {
  std::vector<TPicture> pictures = GamePictures(geometry);
  const std::size_t orientations = pictures.size() / 3;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const int w = pictures[i].Width(), h = pictures[i].Height();
    switch (i / orientations) {
      case cpFill:
        pictures[i] = MakePicture(w, h, FillColour);
        break;
      case cpEmpty:
        pictures[i] = MakePicture(w, h, 0, QRect(0, 0, w, h));
        break;
      default:
        pictures[i] = MakePicture(w, h, DelColour);
    }
  }
  return pictures;
}

std::unique_ptr<DroplaRoot> MakeBoard(const TilingCase& c, TCanvas* canvas,
                                      std::vector<TPicture>& p) {
  auto only = [&](std::size_t i) { return c.preview ? nullptr : &p[i]; };
  switch (c.geometry) {
    case Geometry::Squares:
      return std::make_unique<DroplaClassic>(canvas, OriginX, OriginY, c.columns, c.rows, 4, &p[0],
                                             only(1), only(2));
    case Geometry::Hexagons:
      return std::make_unique<DroplaHex>(canvas, OriginX, OriginY, c.columns, c.rows, 4, &p[0],
                                         only(1), only(2));
    case Geometry::Triangles:
      break;
  }
  return std::make_unique<DroplaTriangle>(canvas, OriginX, OriginY, c.columns, c.rows, 4, &p[0],
                                          &p[1], only(2), only(3), only(4), only(5));
}

struct Cell {
  int column, row;
};

// Every existing cell inside the board, visited as PaintBoard visits them.
std::vector<Cell> CellsOf(DroplaRoot& board) {
  std::vector<Cell> cells;
  for (int row = 0; row < board.Rows; ++row)
    for (int column = 0;; ++column) {
      const TPoint p = board.CellPos(column, row);
      if (column >= board.Columns) break;
      if (p.x >= board.OriginX && p.y >= board.OriginY &&
          p.x + board.CellWidth() <= board.OriginX + board.BoardWidth() &&
          p.y + board.CellHeight() <= board.OriginY + board.BoardHeight())
        cells.push_back({column, row});
    }
  return cells;
}

constexpr int Nobody = -1, Several = -2;

// Which cell's clip shape holds each pixel of the target, as ShowCell really
// draws it, measured cell by cell with the stand-in pictures.
struct Shapes {
  int Width = 0;
  std::vector<Cell> Cells;
  std::vector<int> Owner;  // per pixel: a cell's index, Nobody or Several
  int At(int x, int y) const { return Owner[y * Width + x]; }
};

class TilingTest : public ::testing::TestWithParam<TilingCase> {
 protected:
  void SetUp() override {
    Board = MakeBoard(GetParam(), Target.Canvas(), Pictures);
    Width = Board->BoardWidth() + OriginX + Margin;
    Height = Board->BoardHeight() + OriginY + Margin;
    Well = {OriginX, OriginY, OriginX + Board->BoardWidth(), OriginY + Board->BoardHeight()};
  }

  // A fresh board painted over a background of one colour, every cell
  // showing `picture` (only cpFill on the preview, which has no other).
  QImage Painted(QRgb background, CellPicture picture) {
    FillBitmap(Target, Width, Height, background);
    Board->SaveBackground();
    for (const Cell& cell : CellsOf(*Board)) Board->Cells[cell.column][cell.row] = picture == cpFill;
    Board->PaintBoard();
    if (picture == cpDel)
      for (int row = 0; row < Board->Rows; ++row) Board->HighlightLine(row);
    return Target.Image().copy();
  }

  Shapes Measure() {
    std::vector<TPicture> standIns = StandIns(GetParam().geometry);
    TBitmap target;
    auto board = MakeBoard(GetParam(), target.Canvas(), standIns);
    Shapes shapes{Width, CellsOf(*board), std::vector<int>(Width * Height, Nobody)};
    FillBitmap(target, Width, Height, BackgroundColour);
    board->SaveBackground();
    target.Image().fill(Canvas | 0xFF000000u);
    const CellPicture pictures[] = {cpFill, cpEmpty, cpDel};
    for (int i = 0; i < static_cast<int>(shapes.Cells.size()); ++i) {
      const Cell cell = shapes.Cells[i];
      int column = cell.column, row = cell.row;
      const TPoint p = board->CellPos(column, row);
      const QRect rect(p.x, p.y, board->CellWidth(), board->CellHeight());
      // The fill picture's pixels, then the background restore's and the del
      // picture's, each from a clean canvas.
      std::vector<bool> reached[3];
      for (int k = 0; k < 3; ++k) {
        column = cell.column;
        row = cell.row;
        board->ShowCell(pictures[k], column, row, pictures[k] != cpFill);
        for (int y = rect.top(); y <= rect.bottom(); ++y)
          for (int x = rect.left(); x <= rect.right(); ++x) {
            reached[k].push_back(PixelAt(target, x, y) != Canvas);
            target.Image().setPixel(x, y, Canvas | 0xFF000000u);
          }
      }
      EXPECT_EQ(reached[cpEmpty], reached[cpFill])
          << "the background restore of " << cell.column << "," << cell.row
          << " differs from its picture's clip";
      EXPECT_EQ(reached[cpDel], reached[cpFill]) << cell.column << "," << cell.row;
      std::size_t k = 0;
      for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
          if (reached[cpFill][k++]) {
            int& owner = shapes.Owner[y * Width + x];
            owner = owner == Nobody ? i : Several;
          }
    }
    return shapes;
  }

  std::vector<TPicture> Pictures = GamePictures(GetParam().geometry);
  TBitmap Target;
  std::unique_ptr<DroplaRoot> Board;
  int Width = 0, Height = 0;
  TRect Well;
};

// "Inside the well" is the union of the cells' shapes. That the union is the
// well, with no seam left out, shows in the union having no holes: a pixel of
// no shape must have no shape on at least one side of it along its row or its
// column. The well's rim is ragged (half cells at the top and bottom, zig-zag
// sides), but every notch of it opens to the outside.
TEST_P(TilingTest, CellShapesTileTheWellWithoutGapOrOverlap) {
  const Shapes shapes = Measure();
  int covered = 0;
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) {
      const int owner = shapes.At(x, y);
      ASSERT_NE(owner, Several) << "two cells hold " << x << "," << y;
      if (owner != Nobody) {
        ASSERT_TRUE(x >= Well.Left && x < Well.Right && y >= Well.Top && y < Well.Bottom)
            << x << "," << y;
        ++covered;
      }
    }
  std::vector<int> rowFirst(Height, Width), rowLast(Height, -1), columnFirst(Width, Height),
      columnLast(Width, -1);
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x)
      if (shapes.At(x, y) != Nobody) {
        rowFirst[y] = std::min(rowFirst[y], x);
        rowLast[y] = std::max(rowLast[y], x);
        columnFirst[x] = std::min(columnFirst[x], y);
        columnLast[x] = std::max(columnLast[x], y);
      }
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) {
      if (shapes.At(x, y) != Nobody) continue;
      ASSERT_FALSE(x > rowFirst[y] && x < rowLast[y] && y > columnFirst[x] && y < columnLast[x])
          << "no cell holds " << x << "," << y << ", inside the well";
    }
  // And the shapes are whole cells: together as large as the cells' exact
  // outlines, give or take the rounding along the rim.
  const double cellArea = Board->CellWidth() * Board->CellHeight() *
                          (GetParam().geometry == Geometry::Squares    ? 1.0
                           : GetParam().geometry == Geometry::Hexagons ? 0.75
                                                                       : 0.5);
  const double wellArea = cellArea * static_cast<double>(shapes.Cells.size());
  EXPECT_NEAR(covered, wellArea, wellArea / 100);
}

// The pictures cover their shapes: painted over two different backgrounds, the
// well comes out the same, and around it the background stays as it was.
TEST_P(TilingTest, NoPixelInsideTheWellShowsTheBackground) {
  const Shapes shapes = Measure();
  std::vector<CellPicture> looks{cpFill};
  if (!GetParam().preview) looks = {cpEmpty, cpFill, cpDel};
  for (const CellPicture look : looks) {
    const QImage dark = Painted(0x00000000, look);
    const QImage light = Painted(0x00FFFFFF, look);
    for (int y = 0; y < Height; ++y)
      for (int x = 0; x < Width; ++x) {
        if (shapes.At(x, y) == Nobody) {
          ASSERT_EQ(dark.pixel(x, y) & 0xFFFFFFu, 0u) << "picture " << int(look) << " at " << x
                                                      << "," << y << ", outside the well";
          continue;
        }
        ASSERT_EQ(dark.pixel(x, y), light.pixel(x, y))
            << "the background shows through picture " << int(look) << " at " << x << "," << y;
      }
  }
}

// Moves, turns and a drop leave every cell they pass over exactly as a fresh
// board shows it.
TEST_P(TilingTest, CellsTheMovesLeaveAreThoseOfAFreshBoard) {
  const Shapes shapes = Measure();
  TestClock clock;
  Board->DiagonalShift = false;  // sideways steps go up as well as down
  Board->NewPiece(1);
  const QImage fresh = Painted(BackgroundColour, cpEmpty);
  Board->Show();
  int moves = 0;
  for (const auto& move : {"L", "L", "R", "D", "R", "R", "R", "T", "D", "L", "T", "R", "D", "L"}) {
    const char m = move[0];
    moves += m == 'L' ? Board->ShiftX(-1) != 0
             : m == 'R' ? Board->ShiftX(1) != 0
             : m == 'T' ? Board->Rotate(1) != 0
                        : Board->ShiftY(1) != 0;
  }
  while (Board->ShiftY(1) != 0) ++moves;
  ASSERT_GT(moves, 6);
  int landed = 0;
  for (const Cell& cell : shapes.Cells) landed += Board->Cells[cell.column][cell.row] != 0;
  ASSERT_GT(landed, 0) << "the piece did not land";

  const QImage& now = Target.Image();
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) {
      const int owner = shapes.At(x, y);
      if (owner >= 0) {
        const Cell cell = shapes.Cells[owner];
        if (Board->Cells[cell.column][cell.row] != 0) continue;
      }
      ASSERT_EQ(now.pixel(x, y), fresh.pixel(x, y))
          << x << "," << y << " of cell "
          << (owner >= 0 ? std::to_string(shapes.Cells[owner].column) + "," +
                               std::to_string(shapes.Cells[owner].row)
                         : std::string("none"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllBoards, TilingTest,
    ::testing::Values(TilingCase{"SquaresSmall", Geometry::Squares, 8, 20, false},
                      TilingCase{"SquaresStandard", Geometry::Squares, 10, 20, false},
                      TilingCase{"SquaresLarge", Geometry::Squares, 16, 30, false},
                      TilingCase{"SquaresPreview4", Geometry::Squares, 7, 7, true},
                      TilingCase{"SquaresPreview5", Geometry::Squares, 8, 8, true},
                      TilingCase{"HexagonsSmall", Geometry::Hexagons, 7, 31, false},
                      TilingCase{"HexagonsStandard", Geometry::Hexagons, 9, 31, false},
                      TilingCase{"HexagonsLarge", Geometry::Hexagons, 13, 45, false},
                      TilingCase{"HexagonsPreview4", Geometry::Hexagons, 8, 8, true},
                      TilingCase{"HexagonsPreview5", Geometry::Hexagons, 9, 9, true},
                      TilingCase{"TrianglesSmall", Geometry::Triangles, 7, 27, false},
                      TilingCase{"TrianglesStandard", Geometry::Triangles, 9, 27, false},
                      TilingCase{"TrianglesLarge", Geometry::Triangles, 13, 39, false},
                      TilingCase{"TrianglesPreview4", Geometry::Triangles, 7, 7, true},
                      TilingCase{"TrianglesPreview5", Geometry::Triangles, 8, 8, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
