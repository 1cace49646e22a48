#pragma once

#include <functional>
#include <string>

#include "Dialog.h"

class TZolmMovie;

// Which dialogs are open. vDialog follows them: it stays set while any
// dialog is attached, so that closing one of two never lets a shot through.
namespace dialog {

inline constexpr int NameDepth = DialogDepth + 1;
inline constexpr int TopAfterNameDepth = DialogDepth + 2;

bool AnyDialogOpen(TZolmMovie& movie);
// The game-over or name dialog, the top table opened by a name entry, or a
// name dialog due in the next frame: the dialogs that finish a game, which
// no other dialog may replace.
bool EndOfGameOpen(TZolmMovie& movie);
// Takes the dialog off the stage; vDialog stays set only while another is open.
void CloseDialog(TZolmMovie& movie, TClip& dialog);

// A push button placed in a dialog whose action is given the dialog it sits in.
std::function<void(TClip&)> DialogButton(TZolmMovie& movie, std::string caption,
                                         std::function<void(TClip& dialog)> action);

}  // namespace dialog
