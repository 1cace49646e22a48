#pragma once

#include <QPainterPath>
#include <QRectF>

// The symbols on the buttons, as filled outlines in a 24 x 24 box with its
// origin at the top left; PlaceGlyph scales one into a rectangle.
QPainterPath NewGameGlyph();   // a circular arrow: start again
QPainterPath OptionsGlyph();   // a cog wheel
QPainterPath ScoreGlyph();     // a trophy
QPainterPath SoundGlyph();     // a loudspeaker with its sound waves
QPainterPath PauseGlyph();     // two bars
QPainterPath DropGlyph();      // an arrow down onto the floor
QPainterPath HelpGlyph();      // a question mark
QPainterPath HideGlyph();      // a bar at the bottom: minimise
QPainterPath CloseGlyph();     // a cross

// Pictures in two parts: the body and the details painted over it.
struct TwoTone {
  QPainterPath Body, Detail;
};
TwoTone DiskPicture();    // a diskette: save
TwoTone FolderPicture();  // an open folder: load

QPainterPath PlaceGlyph(const QPainterPath& glyph, const QRectF& target);
// Text in the game's bold face, its bounds' top left at the origin.
QPainterPath BoldText(const QString& text, int pixelSize);
// The outline of a stroke along path, with round ends.
QPainterPath Stroked(const QPainterPath& path, double width);
