#include "GameOverDialog.h"

#include <QPainter>

#include "Artwork.h"
#include "Dialog.h"
#include "ZolmMovie.h"

namespace {
constexpr QSizeF Size(300, 250);
constexpr double RowTop = 58, RowPitch = 46;
const char* const Rows[] = {"Score", "Bonus", "TOTAL"};
const char* const Displays[] = {"sScore", "sBonus", "sTotal"};
}  // namespace

void AddGameOverDialog(TZolmMovie& movie) {
  TSymbol dialog = dialog::DialogSymbol(Size, "GAME OVER");
  const auto framePaint = dialog.Paint;
  dialog.Paint = [framePaint](QPainter& painter, const TClip& clip) {
    framePaint(painter, clip);
    painter.setPen(QColor(0x1A, 0x1D, 0x2B));
    painter.setFont(artwork::Font(16));
    for (int row = 0; row < 3; ++row)
      painter.drawText(QRectF(16, RowTop + row * RowPitch, 80, 34), Qt::AlignVCenter | Qt::AlignLeft, Rows[row]);
  };
  for (int row = 0; row < 3; ++row)
    dialog.Placements.push_back(
        {"_sc", Displays[row], 2 + row, QPointF(Size.width() - 200, RowTop + row * RowPitch), 1, 1});
  TZolmMovie* m = &movie;
  dialog.Placements.push_back({"_button", "btOK", 10, QPointF(Size.width() / 2, Size.height() - 30), 1, 1,
                               dialog::PushButton(movie, "OK", [m] {
                                 m->Root().vDialog = false;
                                 m->Game().Start(true);
                                 if (const TClipRef open = m->Stage().Find("wgo")) open->RemoveMovieClip();
                               })});
  movie.Stage().AddSymbol("_go", dialog);
}

void ShowGameOverScores(TZolmMovie& movie) {
  const zolm::Root& root = movie.Root();
  movie.Game().ShowScore(root.vSC, "wgo.sScore");
  movie.Game().ShowScore(root.vBonus, "wgo.sBonus");
  movie.Game().ShowScore(root.vSC + root.vBonus, "wgo.sTotal");
}
