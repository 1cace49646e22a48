/*
 * Finds which dialogs are open from the stage root's children, and closes a dialog while keeping
 * vDialog in step with those still attached.
 */
#include "OpenDialogs.h"

#include "ZolmMovie.h"

namespace dialog {

bool AnyDialogOpen(TZolmMovie& movie) {
  const auto& children = movie.Stage().Root().Children();
  // Children are keyed by depth, so any child at DialogDepth or deeper counts as an open dialog.
  return children.lower_bound(DialogDepth) != children.end();
}

bool EndOfGameOpen(TZolmMovie& movie) {
  const TClip& root = movie.Stage().Root();
  return movie.Root().vCC == zolm::cmShowName || root.Child("wgo") || root.Child("wen") ||
         root.ChildAt(TopAfterNameDepth);
}

void CloseDialog(TZolmMovie& movie, TClip& dialog) {
  dialog.RemoveMovieClip();
  // vDialog is recomputed after the removal, so it stays set if another dialog is still open.
  movie.Root().vDialog = AnyDialogOpen(movie);
}

std::function<void(TClip&)> DialogButton(TZolmMovie& movie, std::string caption,
                                         std::function<void(TClip& dialog)> action) {
  return [&movie, caption = std::move(caption), action = std::move(action)](TClip& button) {
    // The dialog is found as the button's parent when the button is set up, and each press hands
    // it to the action.
    TClip* dialog = button.Parent();
    PushButton(movie, caption, [dialog, action] { action(*dialog); })(button);
  };
}

}  // namespace dialog
