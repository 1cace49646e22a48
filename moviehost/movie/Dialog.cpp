/*
 * Builds the pieces dialogs share: a framed, titled dialog symbol whose title-bar child drags it
 * within the stage, a way to attach a dialog to the stage root and centre it, and initialisers for
 * push buttons. OpenDialog tints the button children that exist right after attaching.
 * PushButton's release handler plays the click before running its action.
 */
#include "Dialog.h"

#include <QPainter>

#include "Artwork.h"
#include "ColourScheme.h"
#include "ZolmMovie.h"

namespace dialog {

namespace {
constexpr double BevelWidth = 4;
}  // namespace

TSymbol DialogSymbol(QSizeF size, std::string title) {
  TSymbol dialog;
  dialog.Bounds = QRectF(QPointF(0, 0), size);
  dialog.Paint = [title = std::move(title)](QPainter& painter, const TClip& clip) {
    const QRectF bounds = clip.Symbol().Bounds;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));  // a soft shadow below the frame
    // The shadow is offset 4 right and down and cut 4 short, so it ends at the dialog's own edge:
    // a 300 by 250 dialog gets (4, 4) to (300, 250).
    painter.drawRect(bounds.translated(4, 4).adjusted(0, 0, -4, -4));
    painter.restore();
    artwork::PaintBevel(painter, clip, bounds, BevelWidth);
    artwork::PaintTitleBar(painter, clip, bounds, title);
  };
  // The title bar: pressing it drags the dialog, kept wholly on the stage.
  dialog.Placements.push_back({"_title", "title", 1, QPointF(0, 0), 1, 1, [size](TClip& bar) {
                                 // "_title" is 1 unit wide, so a scale of width * 100 percent
                                 // makes it as wide as the dialog: a width of 300 gives a scale of
                                 // 30000.
                                 bar.SetScale(size.width() * 100, 100);
                                 bar.OnPress = [&bar, size] {
                                   const TClipRef dialog = bar.Parent()->shared_from_this();
                                   const QSizeF stage(bar.Stage().Size());
                                   // The limits apply to the dialog's top-left corner. A 300 by
                                   // 250 dialog on an 800 by 600 stage moves within x 0 to 500 and
                                   // y 0 to 350.
                                   bar.Stage().StartDrag(dialog, QRectF(0, 0, stage.width() - size.width(),
                                                                        stage.height() - size.height()));
                                 };
                                 bar.OnRelease = [&bar] { bar.Stage().StopDrag(); };
                                 // The drag ends wherever the press is released.
                                 bar.OnReleaseOutside = bar.OnRelease;
                               }});
  return dialog;
}

TClipRef OpenDialog(TZolmMovie& movie, const std::string& symbol, const std::string& instance, int depth) {
  TStage& stage = movie.Stage();
  const TSymbol* found = stage.FindSymbol(symbol);
  if (!found) return nullptr;
  const TClipRef dialog = stage.Root().AttachMovie(symbol, instance, depth);
  const QSizeF size = found->Bounds.size();
  // On an 800 by 600 stage, a 300 by 250 dialog lands at (250, 175).
  dialog->SetPosition((stage.Size().width() - size.width()) / 2, (stage.Size().height() - size.height()) / 2);
  zolm::SetWCO(movie, movie.Root(), instance);
  // Only direct children present after attaching, meaning those placed on frame 1, are tinted.
  // That includes the title bar and any toggle or scroll bar, which are Button symbols too.
  for (const auto& [at, child] : dialog->Children())
    if (child->Symbol().Kind == TSymbol::TKind::Button) child->SetPartColor("_f", movie.Root().vDColorL);
  return dialog;
}

std::function<void(TClip&)> PushButton(TZolmMovie& movie, std::string caption, std::function<void()> action) {
  return [&movie, caption = std::move(caption), action = std::move(action)](TClip& button) {
    button.SetText(caption);
    button.OnRelease = [&movie, action] {
      movie.SDButton();
      action();
    };
  };
}

void AddDialogSymbols(TStage& stage) {
  TSymbol title;
  title.Kind = TSymbol::TKind::Button;
  title.Bounds = QRectF(0, 0, 1, TitleBarHeight);  // as wide as its dialog by its scale
  stage.AddSymbol("_title", title);

  TSymbol button;
  button.Kind = TSymbol::TKind::Button;
  // The button is centred on its origin, so a placement's point is the button's centre.
  button.Bounds = QRectF(-45, -15, 90, 30);
  button.Paint = [](QPainter& painter, const TClip& clip) {
    artwork::PaintPushButton(painter, clip, clip.Symbol().Bounds, clip.Text());
  };
  stage.AddSymbol("_button", button);
}

}  // namespace dialog
