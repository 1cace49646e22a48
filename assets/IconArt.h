#pragma once

#include <QImage>

// The programs' icons, square, for windows, the tray and desktop entries.
QImage DroplaIcon(int side);
QImage ZolmIcon(int side);

// The score window's pictures: the five status icons (0 training, 1 not yet
// published, 2 published, 3 checked, 4 unchecked), 16 x 16, their lower-left
// corner transparent, and the glyphs of its buttons.
QImage StatusIcon(int index);
QImage ScissorsGlyph();        // "Delete checked", 16 x 15
QImage WingedEnvelopeGlyph();  // "Publish best", 20 x 20
