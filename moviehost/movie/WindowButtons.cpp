/*
 * Defines the two button symbols of the main window, the small square "_wbutton" and the round
 * "_bubble", and the placements that put nine of these buttons on the main timeline. WindowButtons
 * turns a table of symbol, name, position, caption, colour and action into placements on
 * consecutive depths from firstDepth. Each placement's initialiser sets the caption, an optional
 * face colour, the hover handlers on vFPS and the release action. Both painters read the clip's
 * text, so the caption chooses the glyph on a small button and the label on a bubble. Settings,
 * help and top table open only while no end-of-game dialog is open, and several actions do nothing
 * while a ball flies.
 */
#include "WindowButtons.h"

#include <QPainter>
#include <QPainterPath>
#include <QUrl>

#include "Artwork.h"
#include "Dialog.h"
#include "OpenDialogs.h"
#include "Site.h"
#include "ZolmMovie.h"

namespace {

constexpr double SmallSide = 22;
constexpr double BubbleRadius = 27;
// Half the height of the flat band behind a bubble's caption.
constexpr double CaptionBand = 9;

// Draws the glyph of a small window button, by its text.
void PaintGlyph(QPainter& painter, const std::string& glyph) {
  // Glyphs are drawn about the origin because the button's bounds are centred on it; round caps
  // soften the line ends.
  painter.setPen(QPen(QColor(0x20, 0x24, 0x34), 2.4, Qt::SolidLine, Qt::RoundCap));
  if (glyph == "close") {
    painter.drawLine(QPointF(-5, -5), QPointF(5, 5));
    painter.drawLine(QPointF(-5, 5), QPointF(5, -5));
  } else if (glyph == "minimise") {
    painter.drawLine(QPointF(-5, 5), QPointF(5, 5));
  } else if (glyph == "grow") {
    painter.drawRect(QRectF(-5, -5, 10, 10));
  } else {
    // Any other text, such as "shrink", gets the smaller square.
    painter.drawRect(QRectF(-3, -3, 6, 6));
  }
}

TSymbol SmallButtonSymbol() {
  TSymbol button;
  button.Kind = TSymbol::TKind::Button;
  // Centred bounds make a placement's point the button's centre: 22 wide, from -11 to 11.
  button.Bounds = QRectF(-SmallSide / 2, -SmallSide / 2, SmallSide, SmallSide);
  button.Paint = [](QPainter& painter, const TClip& clip) {
    const QRectF box = clip.Symbol().Bounds.adjusted(1, 1, -1, -1);
    const bool close = clip.Text() == "close";
    QColor face = close ? QColor(0xE8, 0x5A, 0x4F) : QColor(0xE4, 0xE6, 0xF0);
    // Hover lightens the face by 15%. Pressing darkens it only while the pointer stays over, so a
    // press dragged off the button shows it as released.
    if (clip.Over()) face = face.lighter(115);
    if (clip.Pressed() && clip.Over()) face = face.darker(125);
    painter.setPen(QPen(QColor(0x30, 0x34, 0x48), 1.2));
    painter.setBrush(face);
    painter.drawRoundedRect(box, 5, 5);
    PaintGlyph(painter, clip.Text());
  };
  return button;
}

// A glass bubble: lit from above and shaded below, with a flat band across
// its middle for the caption, in the ink that reads on that face.
TSymbol BubbleButtonSymbol() {
  TSymbol button;
  button.Kind = TSymbol::TKind::Button;
  button.Bounds = QRectF(-BubbleRadius, -BubbleRadius, 2 * BubbleRadius, 2 * BubbleRadius);
  button.Paint = [](QPainter& painter, const TClip& clip) {
    // The radius is 1.5 inside the bounds so the 1.4-wide outline is not clipped: r is 25.5.
    const double r = BubbleRadius - 1.5;
    const bool pressed = clip.Pressed() && clip.Over();
    // The face colour comes from the "_f" part, which the placement sets from its colour; the
    // default is the same blue as SETUP.
    const QColor base = clip.PartColor("_f", QColor(0x3A, 0x58, 0xC8));
    const QColor face = pressed ? base.darker(115) : base;
    QLinearGradient body(QPointF(0, -r), QPointF(0, r));
    // band is half the caption band's height as a fraction of the diameter: 9 / 51 ≈ 0.176. The
    // flat face therefore runs between stops 0.324 and 0.676, which is y from -9 to 9.
    const double band = CaptionBand / (2 * r);
    body.setColorAt(0, face.lighter(clip.Over() ? 175 : 150));
    body.setColorAt(0.5 - band, face);
    body.setColorAt(0.5 + band, face);
    body.setColorAt(1, face.darker(210));
    painter.setPen(QPen(base.darker(260), 1.4));
    painter.setBrush(body);
    painter.drawEllipse(QPointF(0, 0), r, r);
    // The gloss stays above the band.
    QLinearGradient gloss(QPointF(0, -r), QPointF(0, -CaptionBand));
    gloss.setColorAt(0, QColor(255, 255, 255, clip.Over() ? 200 : 160));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    // The gloss spans 62% of r on each side and, with r = 25.5, runs from y = -23.5 down to -9,
    // the top of the band.
    painter.drawEllipse(QRectF(-r * 0.62, -r + 2, r * 1.24, r - CaptionBand - 2));
    painter.setPen(artwork::InkOn(face));
    // Captions longer than four characters take 12 point: "MORE" stays at 14, "SETUP" and "TOP 10"
    // drop to 12.
    painter.setFont(artwork::Font(clip.Text().size() > 4 ? 12 : 14));
    // A pressed bubble shifts its caption one pixel down and to the right.
    painter.drawText(clip.Symbol().Bounds.translated(pressed ? QPointF(1, 1) : QPointF()), Qt::AlignCenter,
                     QString::fromStdString(clip.Text()));
  };
  return button;
}

// A ball flies while vCC holds cmBM.
bool BallFlies(TZolmMovie& movie) { return movie.Root().vCC == zolm::cmBM; }

// Opens the settings, the help or the top table, unless a finished game's
// dialogs are open: those are never replaced.
bool OpenWindowDialog(TZolmMovie& movie, const std::string& symbol, const std::string& instance) {
  if (dialog::EndOfGameOpen(movie)) return false;
  // The dialog opens at the shared DialogDepth. A null result means nothing opened, so callers
  // leave vDialog alone.
  return dialog::OpenDialog(movie, symbol, instance, dialog::DialogDepth) != nullptr;
}

}  // namespace

void CloseButton(TZolmMovie& movie) {
  // While a ball flies nothing happens; otherwise LSave packs the state before FSCommand(100) goes
  // to the host.
  if (BallFlies(movie)) return;
  movie.LSave();
  movie.FSCommand(100);
}

std::vector<TSymbol::TPlacement> WindowButtons(TZolmMovie& movie, int firstFrame, int lastFrame, int firstDepth) {
  struct TButton {
    const char* Symbol;
    const char* Name;
    QPointF At;
    const char* Caption;
    QRgb Colour;
    std::function<void()> Action;
  };
  TZolmMovie* m = &movie;
  // Depths follow this order: close gets firstDepth and MORE gets firstDepth + 8. A colour of 0
  // leaves the symbol's default face, and the small button painter never reads the colour.
  const std::vector<TButton> buttons = {
      {"_wbutton", "btClose", {784, 16}, "close", 0, [m] { CloseButton(*m); }},
      {"_wbutton", "btMinimize", {758, 16}, "minimise", 0, [m] { m->FSCommand(101); }},
      {"_wbutton", "btGrow", {732, 16}, "grow", 0, [m] { m->FSCommand(102); }},
      {"_wbutton", "btShrink", {706, 16}, "shrink", 0,
       [m] {
         if (!BallFlies(*m)) m->FSCommand(103);
       }},
      {"_bubble", "btNew", {632, 80}, "NEW", 0x1E7F3C,
       [m] {
         m->SDButton();
         // NEW plays the click and starts a game at once, without a dialog or a ball check.
         m->Game().Start(true);
       }},
      {"_bubble", "btSetup", {688, 120}, "SETUP", 0x3A58C8,
       [m] {
         m->SDButton();
         // vDialog is set only when the settings actually opened.
         if (OpenWindowDialog(*m, "_setup", "wsetup")) m->Root().vDialog = true;
       }},
      {"_bubble", "btHelp", {736, 64}, "HELP", 0xE08A1E,
       [m] {
         m->SDButton();
         if (!OpenWindowDialog(*m, "_help", "whelp")) return;
         m->Root().vDialog = true;
         m->Root().vRestart = false;
       }},
      {"_bubble", "btTop", {640, 168}, "TOP 10", 0xA12DBA,
       [m] {
         // No top table opens while a ball flies, and no click sounds either, because the check
         // comes before SDButton.
         if (BallFlies(*m)) return;
         m->SDButton();
         if (!OpenWindowDialog(*m, "_top", "wtop")) return;
         m->Root().vDialog = true;
         // Clearing vRestart means Play in the top table only closes it and starts no game.
         m->Root().vRestart = false;
       }},
      {"_bubble", "btMore", {752, 144}, "MORE", 0x25A6C6,
       [m] {
         // Here the sound follows the URL request, unlike the other bubbles.
         m->GetURL(std::string(zolm::SiteUrl()) + "/cgi-bin/screen.pl/games.shtml?r=zolm&c=orbindel");
         m->SDButton();
       }},
  };
  std::vector<TSymbol::TPlacement> placements;
  int depth = firstDepth;
  for (const TButton& button : buttons)
    placements.push_back({button.Symbol, button.Name, depth++, button.At, firstFrame, lastFrame,
                          [m, button](TClip& clip) {
                            clip.SetText(button.Caption);
                            if (button.Colour) clip.SetPartColor("_f", button.Colour);
                            // Hover sets vFPS to 1000 and leaving sets it to 0. The movie's Idle
                            // counts sparkles only while vFPS is 0.
                            clip.OnRollOver = [m] { m->Root().vFPS = 1000; };
                            clip.OnRollOut = [m] { m->Root().vFPS = 0; };
                            clip.OnRelease = button.Action;
                          }});
  return placements;
}

void AddWindowButtonSymbols(TStage& stage) {
  // Registers the two symbols that the placements from WindowButtons name.
  stage.AddSymbol("_wbutton", SmallButtonSymbol());
  stage.AddSymbol("_bubble", BubbleButtonSymbol());
}
