/*
 * Derives the geometry of the hexagonal main window from the largest board's size. LayoutWindow
 * makes the window 1.2 times the board height tall and just wide enough for a regular hexagon of
 * that height. It builds the hexagon and its region through HexRegion, then places the title
 * pictures, the board area and the command buttons inside it. The other functions position the
 * preview, the bee and the labels against that hexagon and its rectangles; CenterOffset measures
 * the room left before the slanted right edge.
 */
#include "WindowLayout.h"

#include <QPolygon>
#include <cmath>

namespace {
const double Sqrt3 = std::sqrt(3.0);
}

QRegion HexRegion(int left, int top, int width, int& height, THexagon& hexagon) {
  const int a = width / 2;
  // Height is sqrt(3) times half the width. Worked: width 200 gives a = 100 and height
  // round(173.2) = 173.
  height = static_cast<int>(Sqrt3 * a + 0.5f);
  hexagon = {TPoint{left + a / 2, top},
             TPoint{left + (3 * a) / 2, top},
             TPoint{left + 2 * a, top + height / 2},
             TPoint{left + (3 * a) / 2, top + height},
             TPoint{left + a / 2, top + height},
             TPoint{left, top + height / 2}};
  QPolygon polygon;
  for (const TPoint& p : hexagon) polygon << QPoint(p.x, p.y);
  return QRegion(polygon, Qt::WindingFill);
}

WindowLayout LayoutWindow(int maxBoardWidth, int maxBoardHeight) {
  WindowLayout layout;
  int h = static_cast<int>(maxBoardHeight * 1.2);
  // The inverse of HexRegion's height rule: h = 300 gives w = round(600 / 1.732) = 346, and
  // HexRegion then writes back round(1.732 * 173) = 300.
  const int w = static_cast<int>(2 * h / Sqrt3 + 0.5f);
  layout.FormWidth = w;
  layout.Shape = HexRegion(0, 0, w, h, layout.Hexagon);
  layout.FormHeight = h;
  const THexagon& p = layout.Hexagon;
  // Spans from the left corner to the right corner across the full height, so it takes in the
  // slanted triangles at both sides.
  layout.BoardFrameRect = {p[5].x, p[0].y, p[2].x, p[4].y};

  const int size = TitlePictureSize;
  // The first picture sits one picture size in from the top-right corner; each next one is 1.3
  // sizes further left.
  layout.CloseButton = {p[1].x - size, p[1].y + size};
  layout.HideButton = {static_cast<int>(layout.CloseButton.x - 1.3 * size), layout.CloseButton.y};
  layout.HelpButton = {static_cast<int>(layout.HideButton.x - 1.3 * size), layout.CloseButton.y};

  const TRect& frame = layout.BoardFrameRect;
  const int hw = maxBoardWidth / 2, hh = maxBoardHeight / 2;
  const int cx = frame.Left + frame.Width() / 2;
  // Adding size before halving moves the board's centre down by half a picture size, clear of the
  // title row.
  const int cy = frame.Top + (frame.Height() + size) / 2;
  layout.BoardAreaRect = {cx - hw, cy - hh, cx + hw + 1, cy + hh + 1};
  layout.CommandButtonsCentre = {frame.Left + 85, frame.Top + frame.Height() / 2};
  return layout;
}

TRect PreviewRectOf(const TRect& boardArea, const TRect& boardFrame, int previewWidth, int previewHeight) {
  const int left = boardArea.Right + ((boardFrame.Right - boardArea.Right) - previewWidth) / 2;
  const int top = boardArea.Top + boardArea.Height() / 2 - previewHeight / 2;
  return {left, top, left + previewWidth, top + previewHeight};
}

int CenterOffset(const THexagon& hexagon, const TRect& boardFrame, int x, int y) {
  const int rise = hexagon[2].y - hexagon[1].y;
  if (rise == 0) return 1000;
  // k is the horizontal run per pixel of rise along the upper right edge; for a regular hexagon it
  // is a / height.
  const float k = static_cast<float>(static_cast<double>(hexagon[2].x - hexagon[1].x) / rise);
  const double d = boardFrame.Top + boardFrame.Height() * 0.5 - y;
  const double run = std::trunc(d * k);
  // Keeps the int conversion within range for extreme y values.
  if (!std::isfinite(run) || std::fabs(run) > 1e9) return 1000;
  return boardFrame.Right - x - static_cast<int>(std::fabs(run));
}

TPoint BeePlace(const THexagon& hexagon, const TRect& boardArea, const TRect& boardFrame, int beeWidth,
                int beeHeight) {
  const int b = (boardFrame.Right + boardArea.Right - beeWidth) / 2;
  const int top = (boardFrame.Height() - beeHeight) / 2;
  const int left = (boardArea.Right + b + CenterOffset(hexagon, boardFrame, b + beeWidth, top)) / 2 + 5;
  return {left, top};
}

int LabelLeft(const THexagon& hexagon, const TRect& boardArea, const TRect& boardFrame, int y, int width) {
  return boardArea.Right + (CenterOffset(hexagon, boardFrame, boardArea.Right, y) - width) / 2;
}
