#pragma once

#include <QColor>
#include <QImage>

// The main window's background: warm wax with a faint honeycomb, lit from the
// upper left. The window stretches it over its client area, whose sides keep
// the ratio of a regular hexagon's width to its height, as this picture does;
// it is drawn for the large window and its lines stay at least two pixels
// wide so that they survive the shrinking to the standard one.
QImage Background();  // 860 x 745
// The mean colour of the background where the bee stands, right of the board.
QColor BackgroundBehindBee();
