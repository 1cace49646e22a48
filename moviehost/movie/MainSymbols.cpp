/*
 * Builds the symbols of the main screen and adds each to the stage library under the key that
 * placements use to name it. The frame nests the board, the two sockets and five silver balls, and
 * the score panel nests seven digit clips. The digits, the level sign and the splash keep their
 * state in the current frame number and stop on a frame action; their painters read that number.
 * The board reads its colour part each time it paints, and the splash reads the root's scheme
 * colours each time it paints.
 */
#include "MainSymbols.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "Artwork.h"
#include "BallSymbols.h"

namespace {

constexpr double FrameBevel = 5;
// Seven digits and the panel's margin end short of the frame's right bevel:
// the digit wheels are narrower than their pitch.
constexpr int DigitCount = 7;
constexpr double DigitPitch = 26;
constexpr QSizeF DigitSize(18, 34);
constexpr double ScoreMargin = 4;
constexpr int SplashFrames = 40;

// Turns a stage position into the frame symbol's local coordinates, since the frame sits at
// FramePosition; for example, the field's (16, 16) becomes (-384, -184).
QPointF InFrame(double x, double y) { return QPointF(x, y) - FramePosition; }

TSymbol FrameSymbol() {
  TSymbol frame;
  // The bounds start at -FramePosition, so an 800×600 frame placed at FramePosition covers the
  // stage from (0, 0).
  frame.Bounds = QRectF(-FramePosition, QSizeF(800, 600));
  frame.KeepAsPicture = true;
  frame.Paint = [](QPainter& painter, const TClip& clip) {
    // A flat face: the labels on it take their ink from its one colour.
    artwork::PaintBevel(painter, clip, clip.Symbol().Bounds, FrameBevel);
  };
  frame.Placements.push_back({"_board", "B", 1, InFrame(FieldTopLeft.x(), FieldTopLeft.y()), 1, 1});
  frame.Placements.push_back({"_socket", "_next", 2, InFrame(zolm::cXNext, zolm::cYNext), 1, 1});
  frame.Placements.push_back({"_socket", "_cur", 3, InFrame(zolm::cXCur, zolm::cYCur), 1, 1});
  // Silver balls bb1 to bb5 take depths 4 to 8 and are 40 apart, from stage x 86 to 246, all at y
  // 552.
  for (int n = 1; n <= 5; ++n)
    frame.Placements.push_back(
        {"_silver", "bb" + std::to_string(n), 3 + n, InFrame(86 + 40 * (n - 1), 552), 1, 1});
  return frame;
}

TSymbol BoardSymbol() {
  TSymbol board;
  board.Bounds = QRectF(QPointF(0, 0), FieldFrameSize);
  board.KeepAsPicture = true;
  board.Paint = [](QPainter& painter, const TClip& clip) {
    const QRectF bounds = clip.Symbol().Bounds;
    artwork::PaintBevel(painter, clip, bounds, 8, false);
    // The field itself: a deep backdrop in the scheme's hue, for the balls to
    // stand out against.
    const QRectF field = bounds.adjusted(8, 8, -8, -8);
    const QColor face = clip.PartColor("_f", QColor(0xC0, 0xC0, 0xFF));
    QLinearGradient depth(field.topLeft(), field.bottomLeft());
    // The backdrop darkens from value 58 at the top to 22 at the bottom, and adds 40, then 60, to
    // the face's saturation, capped at 255.
    depth.setColorAt(0, QColor::fromHsv(face.hsvHue(), std::min(255, face.hsvSaturation() + 40), 58));
    depth.setColorAt(1, QColor::fromHsv(face.hsvHue(), std::min(255, face.hsvSaturation() + 60), 22));
    painter.fillRect(field, depth);
  };
  return board;
}

TSymbol SocketSymbol() {
  TSymbol socket;
  socket.Bounds = QRectF(-22, -22, 44, 44);
  socket.Paint = [](QPainter& painter, const TClip& clip) { artwork::PaintSocket(painter, clip, 17, 4); };
  return socket;
}

TSymbol ScoreSymbol() {
  TSymbol score;
  // The width is six pitches plus one digit plus a margin on each side: 26·6 + 18 + 8 = 182. The
  // height is 34 + 10 = 44, starting at -5.
  score.Bounds = QRectF(-ScoreMargin, -5, DigitPitch * (DigitCount - 1) + DigitSize.width() + 2 * ScoreMargin,
                        DigitSize.height() + 10);
  score.Paint = [](QPainter& painter, const TClip& clip) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3A, 0x40, 0x58));
    painter.drawRoundedRect(clip.Symbol().Bounds.adjusted(1, 1, -1, -1), 6, 6);
  };
  for (int k = 0; k < DigitCount; ++k)
    score.Placements.push_back(
        {"_digit", "d" + std::to_string(k), k + 1, QPointF(DigitPitch * (DigitCount - 1 - k), 0), 1, 1});
  return score;
}

TSymbol DigitSymbol() {
  TSymbol digit;
  digit.FrameCount = 10;  // frame = digit + 1
  digit.Bounds = QRectF(QPointF(0, 0), DigitSize);
  // Stopping on the first frame keeps a digit clip from running through its ten frames.
  digit.Actions[1] = [](TClip& clip) { clip.Stop(); };
  digit.Paint = [](QPainter& painter, const TClip& clip) {
    // Each digit on its own wheel, like a counter's.
    const QRectF cell = clip.Symbol().Bounds;
    QLinearGradient wheel(cell.topLeft(), cell.bottomLeft());
    wheel.setColorAt(0, QColor(0x05, 0x07, 0x0E));
    wheel.setColorAt(0.5, QColor(0x26, 0x2C, 0x40));
    wheel.setColorAt(1, QColor(0x05, 0x07, 0x0E));
    painter.setPen(Qt::NoPen);
    painter.setBrush(wheel);
    painter.drawRoundedRect(cell, 4, 4);
    painter.setPen(QColor(0xFF, 0xD5, 0x4A));
    painter.setFont(artwork::Font(26));
    painter.drawText(cell, Qt::AlignCenter, QString::number(clip.CurrentFrame() - 1));
  };
  return digit;
}

// A badge per level: lit above and shaded below, flat across the middle
// where its name stands, in the ink that reads on that face.
TSymbol LevelSignSymbol() {
  TSymbol sign;
  sign.FrameCount = 3;
  sign.Bounds = QRectF(-80, -20, 160, 40);
  sign.Actions[1] = [](TClip& clip) { clip.Stop(); };
  sign.Paint = [](QPainter& painter, const TClip& clip) {
    static const char* const names[] = {"NOVICE", "EXPERT", "MASTER"};
    static const QColor colours[] = {QColor(0x1E, 0x7F, 0x3C), QColor(0xE0, 0x8A, 0x1E), QColor(0xC8, 0x2A, 0x3A)};
    // Clamping to frames 1–3 keeps any other frame inside the tables; frame 2 gives "EXPERT" on
    // orange.
    const int level = std::clamp(clip.CurrentFrame(), 1, 3) - 1;
    const QColor face = colours[level];
    const QRectF badge = clip.Symbol().Bounds.adjusted(2, 2, -2, -2);
    QLinearGradient shade(badge.topLeft(), badge.bottomLeft());
    shade.setColorAt(0, face.lighter(135));
    shade.setColorAt(0.25, face);
    shade.setColorAt(0.75, face);
    shade.setColorAt(1, face.darker(135));
    painter.setPen(QPen(face.darker(200), 1.5));
    painter.setBrush(shade);
    painter.drawRoundedRect(badge, 18, 18);
    painter.setPen(artwork::InkOn(face));
    painter.setFont(artwork::Font(20));
    painter.drawText(badge, Qt::AlignCenter, names[level]);
  };
  return sign;
}

TSymbol AimArrowSymbol() {
  TSymbol arrow;
  // The arrow spans y -84 to -20 above its origin: the shaft starts 24 above it and the tip
  // reaches 82, so turning the clip swings the arrow around the origin.
  arrow.Bounds = QRectF(-10, -84, 20, 64);
  // Flights start across it; it turns only while the player aims.
  arrow.KeepAsPicture = true;
  arrow.Paint = [](QPainter& painter, const TClip&) {
    QPainterPath path;
    path.moveTo(-2.5, -24);
    path.lineTo(-2.5, -66);
    path.lineTo(-8, -66);
    path.lineTo(0, -82);
    path.lineTo(8, -66);
    path.lineTo(2.5, -66);
    path.lineTo(2.5, -24);
    path.closeSubpath();
    painter.setPen(QPen(QColor(0, 0, 0, 110), 1.2));
    painter.setBrush(QColor(255, 255, 255, 215));
    painter.drawPath(path);
  };
  return arrow;
}

TSymbol LabelSymbol(std::string text, int pixelSize, double width) {
  TSymbol label;
  // Centred on the origin, width wide and twice pixelSize high; "SCORE" at 15 gets a 120×30 box
  // from (-60, -15).
  label.Bounds = QRectF(-width / 2, -pixelSize, width, 2 * pixelSize);
  label.Paint = [text = std::move(text), pixelSize](QPainter& painter, const TClip& clip) {
    artwork::PaintLayeredText(painter, clip, text, pixelSize);
  };
  return label;
}

// The logo: the name spelled out while six balls drop into a row beneath it,
// in the colour scheme of the moment.
TSymbol SplashSymbol(zolm::Root& root, std::function<void()> splashDone) {
  TSymbol splash;
  splash.FrameCount = SplashFrames;
  splash.Bounds = QRectF(-230, -120, 460, 240);
  // On the last frame the clip stops and then calls splashDone, which is moved into this action so
  // the splash owns it.
  splash.Actions[SplashFrames] = [splashDone = std::move(splashDone)](TClip& clip) {
    clip.Stop();
    splashDone();
  };
  splash.Paint = [&root](QPainter& painter, const TClip& clip) {
    const QRectF panel = clip.Symbol().Bounds.adjusted(4, 4, -4, -4);
    // t runs from 1/40 on frame 1 up to 1 on frame 40.
    const double t = clip.CurrentFrame() / double(SplashFrames);
    QLinearGradient face(panel.topLeft(), panel.bottomLeft());
    face.setColorAt(0, QColor(root.vDColorHL));
    face.setColorAt(1, QColor(root.vDColorD));
    painter.setPen(QPen(QColor(root.vDColorD).darker(160), 3));
    painter.setBrush(face);
    painter.drawRoundedRect(panel, 18, 18);

    const QString name = "ORBINDEL";
    painter.setFont(artwork::Font(58));
    // Letters appear 1.6 times faster than the frames, at least one at a time: at frame 10, t =
    // 0.25 gives 3 + 1 = 4 letters, "ORBI"; all 8 show from frame 22.
    const int shown = std::min<int>(name.size(), static_cast<int>(t * 1.6 * name.size()) + 1);
    const QRectF title(panel.left(), panel.top() + 18, panel.width(), 80);
    painter.setPen(QColor(0, 0, 0, 90));
    painter.drawText(title.translated(3, 3), Qt::AlignCenter, name.left(shown));
    painter.setPen(Qt::white);
    painter.drawText(title, Qt::AlignCenter, name.left(shown));

    for (int k = 1; k <= artwork::BallColourCount; ++k) {
      // Ball k starts 0.18 later than ball k − 1 on the 2.2t scale, and lands when 2.2t reaches 1
      // + 0.18(k − 1); ball 1 lands at t ≈ 0.45.
      const double arrive = std::clamp(t * 2.2 - (k - 1) * 0.18, 0.0, 1.0);
      // An ease-out: fall = 1 − (1 − arrive)², so a ball moves fast at first and slows as it
      // lands, with y going from -70 to 50.
      const double fall = 1 - (1 - arrive) * (1 - arrive);
      // For k from 1 to 6 this centres the row: x runs from -110 to 110 in steps of 44.
      const double x = (k - 3.5) * 44;
      const double y = 50 - 120 * (1 - fall);
      painter.save();
      painter.translate(x, y);
      artwork::PaintBall(painter, artwork::BallColour(k), 17, arrive);
      painter.restore();
    }
  };
  return splash;
}

}  // namespace

// The keys given here are the names that placements look up, such as "_board", "_socket" and
// "_silver" in the frame and "_digit" in the score. "_m" is added as an empty symbol.
void AddMainSymbols(TStage& stage, zolm::Root& root, std::function<void()> splashDone) {
  stage.AddSymbol("F", FrameSymbol());
  stage.AddSymbol("_board", BoardSymbol());
  stage.AddSymbol("_socket", SocketSymbol());
  stage.AddSymbol("_silver", MakeSilverBallSymbol());
  stage.AddSymbol("_b", MakeBallSymbol(root));
  stage.AddSymbol("_sc", ScoreSymbol());
  stage.AddSymbol("_digit", DigitSymbol());
  stage.AddSymbol("_state", LevelSignSymbol());
  stage.AddSymbol("_a", AimArrowSymbol());
  stage.AddSymbol("lbA", LabelSymbol("SCORE", 15, 120));
  stage.AddSymbol("lbH", LabelSymbol("ORBINDEL", 30, 190));
  stage.AddSymbol("_m", TSymbol{});
  stage.AddSymbol("_splash", SplashSymbol(root, std::move(splashDone)));
}
