#pragma once

#include <QFlags>
#include <cstdint>

class QWidget;

// The caption buttons of a dialog window, as its form names them: the system
// menu brings the close box with it.
namespace platform {

enum TBorderIcon {
  biSystemMenu = 1,
  biMinimize = 2,
  biMaximize = 4,
};
Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)
Q_DECLARE_OPERATORS_FOR_FLAGS(TBorderIcons)

// The five fields of the X11 window property _MOTIF_WM_HINTS.
struct TMotifHints {
  std::uint32_t flags = 0;
  std::uint32_t functions = 0;
  std::uint32_t decorations = 0;
  std::uint32_t inputMode = 0;
  std::uint32_t status = 0;
  bool operator==(const TMotifHints&) const = default;
};

// What a fixed dialog frame with these buttons asks of an X11 window manager:
// a title and a border, the buttons, and the functions behind them.
TMotifHints MotifHintsOf(TBorderIcons icons);

// Makes the window a fixed dialog whose caption asks for exactly these
// buttons. Qt's window flags cannot say "a title without buttons" to X11 (its
// hints for that name functions only, and window managers that go by the
// decorations then draw every button), so on X11 the window's hints are
// written anew whenever it is shown. A window manager may still offer
// minimising or maximising the window; the dialog undoes what it lacks the
// button for, since it would hide a modal dialog and leave the game blocked.
// (A Wayland compositor keeps a minimised window out of sight all the same:
// its protocol has no way back. There the programs' own title bar, in
// WaylandCaption.h, shows only these buttons.)
void SetBorderIcons(QWidget* window, TBorderIcons icons);

}  // namespace platform
