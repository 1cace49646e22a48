/*
 * Builds the "_top" dialog symbol and registers it on the stage. Each paint draws the shared
 * dialog frame, then a title bar and a table of the current level's entries, both read afresh from
 * the movie's root and top table. Two buttons sit on the bottom edge: Play closes the dialog and
 * starts a game only when vRestart was set, and BEST opens the publish address for the current
 * level. OpenTopAfterName opens the dialog at the depth kept for use after a name entry, and sets
 * vDialog only when it opened.
 */
#include "TopDialog.h"

#include <QPainter>

#include "Artwork.h"
#include "OpenDialogs.h"
#include "PublishBest.h"
#include "TopTable.h"
#include "ZolmMovie.h"

namespace {

constexpr QSizeF Size(340, 400);
constexpr double RowTop = 48, RowHeight = 28;

void PaintRows(QPainter& painter, const zolm::TTopTable& top, int level) {
  const QColor ink(0x1A, 0x1D, 0x2B);
  // The translucent backing is exactly PerLevel rows of 28 high, starting 48 below the dialog's
  // top.
  const QRectF table(20, RowTop, Size.width() - 40, RowHeight * zolm::TTopTable::PerLevel);
  painter.fillRect(table, QColor(255, 255, 255, 150));
  painter.setFont(artwork::Font(15, false));
  for (int place = 0; place < zolm::TTopTable::PerLevel; ++place) {
    const zolm::TTopEntry& entry = top.Entry(level, place);
    const QRectF row(table.left() + 8, table.top() + RowHeight * place, table.width() - 16, RowHeight);
    painter.setPen(ink);
    painter.drawText(row, Qt::AlignVCenter | Qt::AlignLeft, QString::number(place + 1) + ".");
    // The name fills the row from 30 past the place number to 90 short of the right edge, which
    // leaves room for the right-aligned score.
    painter.drawText(row.adjusted(30, 0, -90, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     QString::fromStdString(entry.Name));
    painter.drawText(row, Qt::AlignVCenter | Qt::AlignRight, QString::fromStdString(zolm::TopScoreText(entry.Score)));
  }
}

void Play(TZolmMovie& movie, TClip& dialog) {
  // vRestart is read before the close, so the decision rests on its value at the click.
  const bool restart = movie.Root().vRestart;
  dialog::CloseDialog(movie, dialog);
  if (restart) movie.Game().Start(true);
}

}  // namespace

void AddTopDialog(TZolmMovie& movie) {
  TSymbol dialog = dialog::DialogSymbol(Size, "");
  // The frame painter is kept so that the new painter can draw the dialog frame first, under the
  // title and rows.
  const auto framePaint = dialog.Paint;
  TZolmMovie* m = &movie;
  dialog.Paint = [framePaint, m](QPainter& painter, const TClip& clip) {
    framePaint(painter, clip);
    const int level = m->Root().vLevel;
    artwork::PaintTitleBar(painter, clip, clip.Symbol().Bounds, zolm::TopTitle(level));
    PaintRows(painter, m->Top(), level);
  };
  // Frame 1 stops the dialog's own timeline, so it stays still while open.
  dialog.Actions[1] = [](TClip& clip) { clip.Stop(); };
  dialog.Placements.push_back({"_button", "btPlay", 2, QPointF(Size.width() / 2 - 70, Size.height() - 32), 1, 1,
                               dialog::DialogButton(movie, "Play", [m](TClip& top) { Play(*m, top); })});
  dialog.Placements.push_back({"_button", "btBest", 3, QPointF(Size.width() / 2 + 70, Size.height() - 32), 1, 1,
                               dialog::DialogButton(movie, "BEST", [m](TClip&) {
                                 m->GetURL(zolm::PublishAddress(m->Top(), m->Root().vLevel));
                               })});
  movie.Stage().AddSymbol("_top", std::move(dialog));
}

void OpenTopAfterName(TZolmMovie& movie) {
  if (dialog::OpenDialog(movie, "_top", "wtop", dialog::TopAfterNameDepth)) movie.Root().vDialog = true;
}
