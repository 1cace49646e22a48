#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <string>

class QPainter;
class TClip;

// Our own artwork of the ball shooter, drawn in stage units. The painters read
// the colours of a clip's named parts, which the colour scheme sets.
namespace artwork {

inline constexpr int BallColourCount = 6;
// The six ball colours, 1 to 6.
QColor BallColour(int colour);

// A shaded ball of the given colour around (0, 0); opacity 0 to 1.
void PaintBall(QPainter& painter, QColor colour, double radius, double opacity = 1);
// A silver ball (a foul left).
void PaintSilverBall(QPainter& painter, double radius, double opacity = 1);
// A four-pointed glint around (0, 0).
void PaintGlint(QPainter& painter, double size, double angle, double opacity);

// A bevelled panel over rect in the clip's parts: face "_f", corners "_btl",
// "_btr", "_bbl", "_bbr", edges "_bt", "_bl", "_bb", "_br".
void PaintBevel(QPainter& painter, const TClip& clip, const QRectF& rect, double width, bool withFace = true);
// A round socket of the given inner radius: its four quarters in the clip's
// corner parts.
void PaintSocket(QPainter& painter, const TClip& clip, double radius, double width);
// The colour of text on a face: black or white, whichever reads better there.
QColor InkOn(QColor face);
// The colour of text on a clip's face "_f".
QColor InkOn(const TClip& clip);

// An embossed text centred on (0, 0): a "_b" and a "_t" layer shifted a little
// either way, and on top the text itself in the ink that reads on the face
// "_m" it stands on.
void PaintLayeredText(QPainter& painter, const TClip& clip, const std::string& text, int pixelSize);
// A title bar across the top of a dialog's rect with its text.
void PaintTitleBar(QPainter& painter, const TClip& clip, const QRectF& rect, const std::string& title);
// A push button of face "_f": raised, ringed while the pointer is over it,
// sunk while pressed.
void PaintPushButton(QPainter& painter, const TClip& clip, const QRectF& rect, const std::string& caption);

// The font of the movie's texts.
QFont Font(int pixelSize, bool bold = true);

}  // namespace artwork
