/*
 * Builds the dialog controls as timeline symbols. A check box or radio button is one 11-frame
 * symbol: frame 1 is on, the Hide run fades to the Off frame 6 and stops, and the Show run fades
 * back and jumps to frame 1. Painting derives the mark's strength from the current frame. A slider
 * is a groove with a thumb child "t", rotated for upright sliders, which is dragged along one axis
 * between limits set by SliderInit. The free functions read and set toggles through their frames
 * and thumbs through their child positions.
 */
#include "DialogControls.h"

#include <QPainter>
#include <algorithm>

#include "Artwork.h"

namespace dialog {
namespace {

// Frames of a check box or radio button: 1 on; "Hide" runs to "Off"; "Show"
// runs back to 1.
constexpr int OnFrame = 1, HideFrame = 2, OffFrame = 6, ShowFrame = 7, LastFrame = 11;
constexpr double ToggleBox = 16;
constexpr double ThumbHalf = 7;
constexpr double SliderHalf = 10;

const QColor Ink(0x1A, 0x1D, 0x2B);

// How far a toggle is on, 0 to 1, for its frame.
double Lit(const TClip& toggle) {
  const int frame = toggle.CurrentFrame();
  if (frame == OnFrame) return 1;
  // Frame 2 gives 0.8 and Off, frame 6, gives 0. Show frames rise from 0.2 at frame 7 to 1 at
  // frame 11.
  if (frame < ShowFrame) return 1 - double(frame - OnFrame) / (OffFrame - OnFrame);
  return double(frame - ShowFrame + 1) / (LastFrame - ShowFrame + 1);
}

// The ink of the face of the dialog that holds the toggle: its caption, and
// the outline that keeps the toggle seen on that face in any scheme, whose
// bevels alone fade into a face as light or as dark as they are.
QColor DialogInk(const TClip& toggle) { return toggle.Parent() ? artwork::InkOn(*toggle.Parent()) : Ink; }

void PaintCaption(QPainter& painter, const TClip& toggle) {
  painter.setPen(DialogInk(toggle));
  painter.setFont(artwork::Font(14, false));
  // The caption starts 8 units past the box and is 20 high, centred vertically on the toggle's
  // axis.
  painter.drawText(QRectF(ToggleBox + 8, -SliderHalf, toggle.Symbol().Bounds.width(), 2 * SliderHalf),
                   Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(toggle.Text()));
}

TSymbol ToggleSymbol(std::function<void(QPainter&, const TClip&, double lit)> paintMark) {
  TSymbol toggle;
  toggle.Kind = TSymbol::TKind::Button;
  toggle.FrameCount = LastFrame;
  toggle.Labels = {{"Hide", HideFrame}, {"Off", OffFrame}, {"Show", ShowFrame}};
  // Frames 1 and 6 stop the clip, so a toggle rests either on or off. Frame 11 goes back to frame
  // 1 and stops there.
  toggle.Actions[OnFrame] = [](TClip& clip) { clip.Stop(); };
  toggle.Actions[OffFrame] = [](TClip& clip) { clip.Stop(); };
  toggle.Actions[LastFrame] = [](TClip& clip) { clip.GotoAndStop(OnFrame); };
  toggle.Bounds = QRectF(0, -SliderHalf, 180, 2 * SliderHalf);
  toggle.Paint = [paintMark = std::move(paintMark)](QPainter& painter, const TClip& clip) {
    paintMark(painter, clip, Lit(clip));
    PaintCaption(painter, clip);
  };
  return toggle;
}

TSymbol CheckSymbol() {
  return ToggleSymbol([](QPainter& painter, const TClip& clip, double lit) {
    const QRectF box(0, -ToggleBox / 2, ToggleBox, ToggleBox);
    painter.setPen(QPen(DialogInk(clip), 1));
    // The outline sits 1.5 outside the box, in the dialog's ink.
    painter.drawRect(box.adjusted(-1.5, -1.5, 1.5, 1.5));
    painter.fillRect(box, QColor(0xF6, 0xF7, 0xFB));
    // The sunken rectangle: top and left dark, bottom and right light.
    painter.setPen(QPen(clip.PartColor("_t", Ink), 2));
    painter.drawLine(box.topLeft(), box.topRight());
    painter.setPen(QPen(clip.PartColor("_l", Ink), 2));
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(QPen(clip.PartColor("_b", Qt::white), 2));
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.setPen(QPen(clip.PartColor("_r", Qt::white), 2));
    painter.drawLine(box.topRight(), box.bottomRight());
    // On the Off frame lit is 0, so no mark is drawn.
    if (lit <= 0) return;
    QColor mark = Ink;
    // The mark fades with lit: 0.8 on frame 2, 0.2 on frame 7.
    mark.setAlphaF(lit);
    painter.setPen(QPen(mark, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(3.5, 0), QPointF(7, 4), QPointF(13, -4.5)}));
  });
}

TSymbol RadioSymbol() {
  return ToggleSymbol([](QPainter& painter, const TClip& clip, double lit) {
    painter.save();
    // The radio's circle is centred on the middle of the 16-wide box.
    painter.translate(ToggleBox / 2, 0);
    painter.setPen(QPen(DialogInk(clip), 1.6));
    painter.drawEllipse(QPointF(0, 0), 9.6, 9.6);  // round the socket, which ends at 9
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF6, 0xF7, 0xFB));
    painter.drawEllipse(QPointF(0, 0), 7, 7);
    artwork::PaintSocket(painter, clip, 7, 2);
    if (lit > 0) {
      QColor dot = Ink;
      dot.setAlphaF(lit);
      painter.setBrush(dot);
      // The dot's radius grows with lit to 4 when on: lit 0.2 gives 1.2.
      painter.drawEllipse(QPointF(0, 0), 3.5 * lit + 0.5, 3.5 * lit + 0.5);
    }
    painter.restore();
  });
}

// A square slider counts as horizontal.
bool Horizontal(const TClip& slider) { return slider.Symbol().Bounds.width() >= slider.Symbol().Bounds.height(); }

// A slider over bounds with its groove along the longer side (top or left
// dark, bottom or right light) and its thumb "t".
TSymbol SliderSymbol(QRectF bounds, TSymbol::TKind kind) {
  TSymbol slider;
  slider.Kind = kind;
  slider.Bounds = bounds;
  const bool horizontal = bounds.width() >= bounds.height();
  slider.Paint = [horizontal](QPainter& painter, const TClip& clip) {
    const QRectF b = clip.Symbol().Bounds;
    // The groove is 6 thick on the axis and inset 8 at each end. On the 160-wide colour slider it
    // runs from x 8 to 152.
    const QRectF groove = horizontal ? QRectF(b.left() + 8, -3, b.width() - 16, 6)
                                     : QRectF(-3, b.top() + 8, 6, b.height() - 16);
    painter.fillRect(groove, clip.PartColor("_t", Ink));
    // Three fills go on in order: the dark "_t" base, the light "_b" shifted 1 down and right,
    // then the dark middle shrunk by 1 on every side. What remains is an "_t" edge on top and left
    // and an "_b" edge on bottom and right.
    painter.fillRect(groove.adjusted(1, 1, 0, 0), clip.PartColor("_b", Qt::white));
    painter.fillRect(groove.adjusted(1, 1, -1, -1), QColor(0x30, 0x34, 0x48));
  };
  slider.Placements.push_back({"_thumb", "t", 1, QPointF(0, 0), 1, 1, [horizontal](TClip& thumb) {
                                 // An upright slider turns its thumb a quarter turn, so the
                                 // thumb's width lies across the groove.
                                 if (!horizontal) thumb.SetRotation(90);
                               }});
  return slider;
}

TSymbol ThumbSymbol() {
  TSymbol thumb;
  thumb.Kind = TSymbol::TKind::Button;
  // The thumb is 14 wide and 20 high, centred on its origin, so its position is its centre on the
  // groove.
  thumb.Bounds = QRectF(-ThumbHalf, -SliderHalf, 2 * ThumbHalf, 2 * SliderHalf);
  thumb.Paint = [](QPainter& painter, const TClip& clip) {
    const QRectF knob = clip.Symbol().Bounds.adjusted(1, 1, -1, -1);
    QLinearGradient shade(knob.topLeft(), knob.topRight());
    const QColor face = clip.Pressed() ? QColor(0xFF, 0xE0, 0x8A) : QColor(0xF0, 0xF2, 0xF8);
    shade.setColorAt(0, face);
    shade.setColorAt(1, face.darker(135));
    painter.setPen(QPen(Ink, 1.2));
    painter.setBrush(shade);
    painter.drawRoundedRect(knob, 3, 3);
  };
  return thumb;
}

}  // namespace

// Only frame 1 counts as on, so a toggle fading in during frames 7 to 11 still reads as off.
bool IsOn(const TClip& toggle) { return toggle.CurrentFrame() == OnFrame; }

// Jumps straight to frame 1 or frame 6, whose own actions stop the clip there.
void SetOn(TClip& toggle, bool on) { toggle.GotoAndStop(on ? OnFrame : OffFrame); }

// A toggle that is on plays Hide from frame 2. Otherwise it plays Show from frame 7, even when it
// is caught partway through Hide.
void ClickCheck(TClip& box) { box.GotoAndPlay(IsOn(box) ? HideFrame : ShowFrame); }

std::function<void(TClip&)> ToggleInit(std::string caption, std::function<void(TClip&)> clicked) {
  return [caption = std::move(caption), clicked = std::move(clicked)](TClip& toggle) {
    toggle.SetText(caption);
    // The toggle does not change by itself on release; clicked has to call ClickCheck or SetOn.
    toggle.OnRelease = [&toggle, clicked] { clicked(toggle); };
  };
}

double ThumbAt(const TClip& slider) {
  const TClipRef thumb = slider.Child("t");
  if (!thumb) return 0;
  // Returns 0 when the slider has no thumb.
  return Horizontal(slider) ? thumb->X() : thumb->Y();
}

void SetThumbAt(TClip& slider, double at) {
  const TClipRef thumb = slider.Child("t");
  if (!thumb) return;
  // The other coordinate is reset to 0, which keeps the thumb on the groove's axis.
  if (Horizontal(slider))
    thumb->SetPosition(at, 0);
  else
    thumb->SetPosition(0, at);
}

std::function<void(TClip&)> SliderInit(double from, double to, std::function<void()> released) {
  return [from, to, released = std::move(released)](TClip& slider) {
    // The thumb exists here because attaching the slider entered its frame 1, which placed "t"
    // before the placement's Init ran.
    const TClipRef thumb = slider.Child("t");
    if (!thumb) return;
    const bool horizontal = Horizontal(slider);
    SetThumbAt(slider, from);
    TClip* knob = thumb.get();
    thumb->OnPress = [knob, from, to, horizontal] {
      // A rectangle with no thickness confines the drag to the axis: from 16 to 144 gives
      // QRectF(16, 0, 128, 0).
      knob->Stage().StartDrag(knob->shared_from_this(), horizontal ? QRectF(from, 0, to - from, 0)
                                                                   : QRectF(0, from, 0, to - from));
    };
    thumb->OnRelease = [knob, released] {
      knob->Stage().StopDrag();
      // released may be empty, since that is SliderInit's default.
      if (released) released();
    };
    // A release off the thumb ends the drag too.
    thumb->OnReleaseOutside = thumb->OnRelease;
  };
}

void AddControlSymbols(TStage& stage) {
  stage.AddSymbol("_check", CheckSymbol());
  stage.AddSymbol("_radio", RadioSymbol());
  // Thumbs from 16 to 144 (colours), 16 to 80 (volume) and, upright, 16 to
  // 92 (the name list's scroll bar, which pages when clicked beside its thumb).
  stage.AddSymbol("_colorslider", SliderSymbol(QRectF(0, -SliderHalf, 160, 2 * SliderHalf), TSymbol::TKind::Clip));
  stage.AddSymbol("_volumeslider", SliderSymbol(QRectF(0, -SliderHalf, 96, 2 * SliderHalf), TSymbol::TKind::Clip));
  // The scroll bar is a Button symbol, while the other two sliders are plain clips.
  stage.AddSymbol("_scrollbar", SliderSymbol(QRectF(-SliderHalf, 0, 2 * SliderHalf, 108), TSymbol::TKind::Button));
  stage.AddSymbol("_thumb", ThumbSymbol());
}

}  // namespace dialog
