#pragma once

#include <QColor>

// The colours of the game's pictures: honey and amber for everything the
// player clicks, with the gem colours of the three kinds of board cells.
namespace palette {
inline const QColor Cream(255, 246, 214), HoneyLight(255, 222, 128), Honey(246, 180, 46),
    Amber(222, 130, 20), Brown(96, 50, 12), DarkBrown(58, 28, 6), Wax(255, 250, 232);
inline const QColor Sapphire(46, 112, 214), Ruby(206, 52, 78), Jade(30, 170, 126);
inline const QColor Well(30, 38, 56), Gold(246, 190, 40);
}  // namespace palette
