#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>

#include "Glyphs.h"

// The picture buttons of the main window. Strips hold their frames side by
// side: frame 0 shows the button up, the last frame shows it down, the frames
// between are the press on its way.

// A honeycomb cell with a symbol: four frames of 50 pixels, the hexagon the
// buttons take clicks in, the rest transparent.
QImage CommandButtonStrip(const QPainterPath& glyph, int height);

// The board geometries the game-type buttons show, and a piece of 4 or 5 cells.
enum class Geometry { Hexagon, Square, Triangle };
QImage GameTypeStrip(Geometry geometry, int cellsPerPiece);

// The small hexagonal window buttons, 16 x 16.
QImage TitleButton(const QPainterPath& glyph, QColor base);

// A two-coloured symbol with a dark outline on a transparent square.
QImage FileButton(const TwoTone& picture, int side, QColor body, QColor detail);
