/*
 * Builds the help dialog symbol and registers it on the stage under "_help". The shared dialog
 * frame's paint is wrapped so the rules text is drawn over it. A Close button placed at the bottom
 * centre removes the dialog, and the action on the first frame stops the clip there.
 */
#include "HelpDialog.h"

#include <QPainter>

#include "Artwork.h"
#include "OpenDialogs.h"
#include "ZolmMovie.h"

namespace {

constexpr QSizeF Size(480, 400);

constexpr const char* Rules[] = {
    "Clear all the balls from the board by shooting more balls at them. Three or more balls of one colour that "
    "come together explode.",
    "Point with the mouse: the arrow at the bottom shows the direction. Click to fire. The more balls explode in "
    "one shot, the more each of them scores, so six at once beat two threes.",
    "Balls cut off from the rest fall and explode too, for ten times the points.",
    "A shot that blows up nothing is a foul. After several fouls a new line of balls comes in at the top; the "
    "silver balls in the bottom left corner show the fouls left. Clearing the board doubles your score; letting "
    "the balls come all the way down loses the game.",
};

void PaintText(QPainter& painter, const TClip& dialog) {
  painter.setPen(artwork::InkOn(dialog));
  painter.setFont(artwork::Font(15));
  painter.drawText(QRectF(24, 46, Size.width() - 48, 24), Qt::AlignCenter,
                   "A puzzle game that will keep you busy for a while.");
  painter.setFont(artwork::Font(14, false));
  // Paragraphs stack from y 84: each is wrapped in a box 200 high, and its measured bounding rect
  // gives the next paragraph's top plus a 10-pixel gap, so paragraphs of any length never overlap.
  double top = 84;
  for (const char* paragraph : Rules) {
    const QRectF room(28, top, Size.width() - 56, 200);
    const QRectF used = painter.boundingRect(room, Qt::TextWordWrap, paragraph);
    painter.drawText(room, Qt::TextWordWrap, paragraph);
    top = used.bottom() + 10;
  }
  painter.setFont(artwork::Font(16));
  // "Good luck!" goes just below wherever the last paragraph ended, not at a fixed height.
  painter.drawText(QRectF(0, top, Size.width(), 26), Qt::AlignCenter, "Good luck!");
}

}  // namespace

void AddHelpDialog(TZolmMovie& movie) {
  TSymbol dialog = dialog::DialogSymbol(Size, "Orbindel");
  // The frame's painter is copied out before dialog.Paint is replaced, so the new painter calls
  // the frame painter rather than itself.
  const auto framePaint = dialog.Paint;
  dialog.Paint = [framePaint](QPainter& painter, const TClip& clip) {
    framePaint(painter, clip);
    PaintText(painter, clip);
  };
  dialog.Actions[1] = [](TClip& clip) { clip.Stop(); };
  TZolmMovie* m = &movie;
  dialog.Placements.push_back({"_button", "btClose", 2, QPointF(Size.width() / 2, Size.height() - 30), 1, 1,
                               dialog::DialogButton(movie, "Close", [m](TClip& help) { dialog::CloseDialog(*m, help); })});
  movie.Stage().AddSymbol("_help", std::move(dialog));
}
