#pragma once

#include <QSizeF>
#include <functional>
#include <string>

#include "Stage.h"

class TZolmMovie;

// What every dialog of the movie has in common: it is a clip of the library
// attached to the main timeline at depth 15000 and up, centred on the stage,
// framed and titled in the colour scheme, dragged by its title bar within the
// stage, with buttons that act when they are released over themselves and
// click when they do. While one is open, vDialog is set by whoever opens it.
namespace dialog {

inline constexpr int DialogDepth = 15000;
inline constexpr double TitleBarHeight = 36;

// A dialog symbol of the given size (its origin at its top-left corner): a
// raised frame with the title bar across its top. Add the dialog's own
// controls to its Placements; a push button is the symbol "_button" with
// its caption as text.
TSymbol DialogSymbol(QSizeF size, std::string title);

// Attaches the dialog symbol as instance at depth, centred on the stage:
// x = (800 - width) / 2, y = (600 - height) / 2, and paints its frame, title
// bar and push buttons with the colour scheme. Null when the library has no
// such symbol.
TClipRef OpenDialog(TZolmMovie& movie, const std::string& symbol, const std::string& instance, int depth);

// Sets up a push button placed in a dialog: on release over itself the click
// sound plays, then action runs (the dialog may close itself in it).
std::function<void(TClip&)> PushButton(TZolmMovie& movie, std::string caption, std::function<void()> action);

// Adds the symbols every dialog uses ("_title", "_button") to the library.
void AddDialogSymbols(TStage& stage);

}  // namespace dialog
