#pragma once

#include <QImage>

// The main window's background: warm wax with a faint honeycomb, lit from the
// upper left. The window stretches it over its client area, whose sides keep
// the ratio of a regular hexagon's width to its height, as this picture does.
QImage Background();  // 860 x 745
