// Writes the board cells' pictures as PNG files into the folder given as the
// only argument: fill, empty and highlight for squares, hexagons and both
// orientations of triangles.
#include <QDir>
#include <QImage>
#include <cstdio>

#include "Bevel.h"
#include "CellArt.h"
#include "Palette.h"

namespace {

QPolygonF Square(int side) {
  const double s = side;
  return {{0, 0}, {s, 0}, {s, s}, {0, s}};
}

// The outlines the board's cell clips follow, as exact shapes: the board
// rounds each corner to its pixel lattice, a pixel at most either way.
// Hexagons: flat top and bottom, corners at a quarter and three quarters of
// the width and at half the height.
QPolygonF Hexagon(int width, int height) { return FlatHexagon(QRectF(0, 0, width, height)); }

// Triangles with a vertical side, the corner pointing right or left, within
// the width of their column; the cell is one pixel shorter than the picture.
QPolygonF RightTriangle(int width, int cellHeight) {
  return {{0, 0}, {0, double(cellHeight)}, {double(width), cellHeight / 2.0}};
}

QPolygonF LeftTriangle(int width, int cellHeight) {
  return {{0, cellHeight / 2.0}, {double(width), double(cellHeight)}, {double(width), 0}};
}

struct CellPicture {
  const char* Name;
  QSize Size;
  QPolygonF Outline;
  CellLook Look;
  QColor Base;
};

constexpr QSize ClassicSize(20, 20), HexSize(30, 27), TriangleSize(25, 29);
constexpr int TriangleCellHeight = TriangleSize.height() - 1;

using palette::Gold, palette::Jade, palette::Ruby, palette::Sapphire, palette::Well;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(".")) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  const auto right = RightTriangle(TriangleSize.width(), TriangleCellHeight);
  const auto left = LeftTriangle(TriangleSize.width(), TriangleCellHeight);
  const auto hexagon = Hexagon(HexSize.width(), HexSize.height());
  const CellPicture pictures[] = {
      {"ClassicFill", ClassicSize, Square(ClassicSize.width()), CellLook::Filled, Sapphire},
      {"ClassicEmpty", ClassicSize, Square(ClassicSize.width()), CellLook::Empty, Well},
      {"ClassicDel", ClassicSize, Square(ClassicSize.width()), CellLook::Highlight, Gold},
      {"HexFill", HexSize, hexagon, CellLook::Filled, Ruby},
      {"HexEmpty", HexSize, hexagon, CellLook::Empty, Well},
      {"HexDel", HexSize, hexagon, CellLook::Highlight, Gold},
      {"TriangFill1", TriangleSize, right, CellLook::Filled, Jade},
      {"TriangFill2", TriangleSize, left, CellLook::Filled, Jade},
      {"TriangEmpty1", TriangleSize, right, CellLook::Empty, Well},
      {"TriangEmpty2", TriangleSize, left, CellLook::Empty, Well},
      {"TriangDel1", TriangleSize, right, CellLook::Highlight, Gold},
      {"TriangDel2", TriangleSize, left, CellLook::Highlight, Gold},
  };
  for (const auto& picture : pictures) {
    const QString path = folder.filePath(QString::fromLatin1(picture.Name) + ".png");
    if (!PaintCell(picture.Size, picture.Outline, picture.Look, picture.Base).save(path, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
