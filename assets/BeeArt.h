#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>

// The bee whose eyes follow the game. The face leaves the whites of its eyes
// empty at the places the eyes are drawn at, (35, 16) and (72, 16), each
// 18 x 27; the pupils are pictures of their own, moved over them.
// The window draws the face over itself every time the pupils move, so it has
// no partly transparent pixels, which would thicken with every drawing: its
// soft edges and wings are blended with the colour behind it, matte, instead.
QImage BeeFace(QColor matte);  // 150 x 150
QImage Pupil();              // 14 x 14, for either eye
// The bee in its own 150 x 150 box, with its pupils looking towards a point of
// that box (for pictures that show the bee still).
void PaintBee(QPainter& painter, QPointF lookAt);

// The bee with its pupils, looking at the reader, 150 x 150.
QImage HelpBee();

// The start-up window's picture: the bee and the game's name, 372 x 100.
QImage TitleBee();
