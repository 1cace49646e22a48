#pragma once

#include <QColor>
#include <QImage>
#include <QPolygonF>
#include <QSize>

// Painting of one board cell: a filled block, an empty well or the glowing
// highlight of a line about to go. The outline is a convex polygon in picture
// pixels (corner coordinates); the picture is opaque a little past it and
// fully transparent beyond.
enum class CellLook { Filled, Empty, Highlight };

QImage PaintCell(QSize size, const QPolygonF& outline, CellLook look, QColor base);
// The same picture cut exactly to its outline, for pictures that show a cell
// without the board's clip.
QImage PaintCutCell(QSize size, const QPolygonF& outline, CellLook look, QColor base);
