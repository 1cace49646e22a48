/*
 * Defines the game-over dialog "_go". Its frame-1 action stops it, snapshots the score and bonus
 * into the shared TFinishedGame, and shows them in three score displays beside painted labels. Its
 * OK button either hands over to the name dialog or starts a new game.
 */
#include "GameOverDialog.h"

#include <QPainter>

#include "Artwork.h"
#include "OpenDialogs.h"
#include "TopTable.h"
#include "ZolmMovie.h"

namespace {
constexpr QSizeF Size(300, 250);
// Rows sit at y 58, 104 and 150, with labels at x 16 and score displays at x 100.
constexpr double RowTop = 58, RowPitch = 46;
const char* const Rows[] = {"Score", "Bonus", "TOTAL"};
const char* const Displays[] = {"sScore", "sBonus", "sTotal"};

void Show(TZolmMovie& movie, TClip& dialog, TFinishedGame& finished) {
  // The values are copied from the root at this moment, so later changes to vSC or vBonus leave
  // the dialog's figures as they were.
  finished = {movie.Root().vSC, movie.Root().vBonus};
  // Displays are addressed by path: an instance named "go" gives "go.sScore".
  const std::string path = dialog.Name() + ".";
  movie.Game().ShowScore(finished.Score, path + Displays[0]);
  movie.Game().ShowScore(finished.Bonus, path + Displays[1]);
  movie.Game().ShowScore(finished.Total(), path + Displays[2]);
}

void Ok(TZolmMovie& movie, TClip& dialog, const TFinishedGame& finished) {
  const double total = finished.Total();
  // The total is truncated to a whole number, so 1234.7 is checked as 1234.
  if (zolm::OpensNameDialog(movie.Top(), movie.Root().vLevel, static_cast<std::int64_t>(total))) {
    movie.Root().vCC = zolm::cmShowName;
    dialog::CloseDialog(movie, dialog);
    // This is set only after CloseDialog returns, so the value stands whatever closing did to
    // vDialog.
    movie.Root().vDialog = true;  // the name dialog opens in the next frame
    return;
  }
  dialog::CloseDialog(movie, dialog);
  movie.Game().Start(true);
}
}  // namespace

void AddGameOverDialog(TZolmMovie& movie, std::shared_ptr<TFinishedGame> finished) {
  TSymbol dialog = dialog::DialogSymbol(Size, "GAME OVER");
  const auto framePaint = dialog.Paint;
  dialog.Paint = [framePaint](QPainter& painter, const TClip& clip) {
    framePaint(painter, clip);
    painter.setPen(artwork::InkOn(clip));
    painter.setFont(artwork::Font(16));
    for (int row = 0; row < 3; ++row)
      painter.drawText(QRectF(16, RowTop + row * RowPitch, 80, 34), Qt::AlignVCenter | Qt::AlignLeft, Rows[row]);
  };
  TZolmMovie* m = &movie;
  // Runs when the dialog is attached. The score displays exist by then, because entering frame 1
  // places them before frame 1's action runs.
  dialog.Actions[1] = [m, finished](TClip& clip) {
    clip.Stop();
    Show(*m, clip, *finished);
  };
  for (int row = 0; row < 3; ++row)
    dialog.Placements.push_back(
        {"_sc", Displays[row], 2 + row, QPointF(Size.width() - 200, RowTop + row * RowPitch), 1, 1});
  dialog.Placements.push_back({"_button", "btOK", 10, QPointF(Size.width() / 2, Size.height() - 30), 1, 1,
                               dialog::DialogButton(movie, "OK", [m, finished](TClip& go) { Ok(*m, go, *finished); })});
  movie.Stage().AddSymbol("_go", std::move(dialog));
}
