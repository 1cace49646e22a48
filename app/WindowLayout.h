#pragma once

#include <QRegion>
#include <array>

#include "Geometry.h"

// The arithmetic of Dropla's hexagonal main window: the hexagon, the
// rectangles everything is placed in, and the room left by the slanted edges.
// Window and client coordinates coincide: the window has no frame.

// Corners in order top-left, top-right, right, bottom-right, bottom-left, left.
using THexagon = std::array<TPoint, 6>;

// The flat-topped hexagon of the given width at (left, top). Height is written
// back (the hexagon's real height); an odd width leaves the rightmost column
// outside. Returns the hexagon's region under the winding rule.
QRegion HexRegion(int left, int top, int width, int& height, THexagon& hexagon);

inline constexpr int TitlePictureSize = 16;

struct WindowLayout {
  int FormWidth = 0;
  int FormHeight = 0;
  THexagon Hexagon{};
  QRegion Shape;
  TRect BoardFrameRect;
  TPoint CloseButton, HideButton, HelpButton;  // top-left corners of the title pictures
  TRect BoardAreaRect;
  TPoint CommandButtonsCentre;  // the point the honeycomb of command buttons is placed around
};

// The window for the largest board of a size class (maxW × maxH pixels).
WindowLayout LayoutWindow(int maxBoardWidth, int maxBoardHeight);

// Where the preview area lies: halfway between the board area's right edge
// and the window's, centred on the board area's vertical middle.
TRect PreviewRectOf(const TRect& boardArea, const TRect& boardFrame, int previewWidth, int previewHeight);

// The horizontal room from x to the hexagon's right slanted edge at height y;
// 1000 when the hexagon has no slant to measure.
int CenterOffset(const THexagon& hexagon, const TRect& boardFrame, int x, int y);

// The bee picture's top-left corner in the room right of the board area.
TPoint BeePlace(const THexagon& hexagon, const TRect& boardArea, const TRect& boardFrame, int beeWidth,
                int beeHeight);

// The left of a label of the given width centred in the room right of the
// board area at height y.
int LabelLeft(const THexagon& hexagon, const TRect& boardArea, const TRect& boardFrame, int y, int width);
