#pragma once

class QWidget;

namespace platform {

// Under Wayland the compositor alone places, raises and restores windows, and
// a window's mask only limits where it takes the mouse: a shaped window must
// leave what lies outside its shape transparent.
bool OnWayland();

// Brings a minimised or hidden top-level window back. Under Wayland a program
// can neither take its window out of the minimised state nor learn whether it
// is in it: the window is shown anew, as a new window would be.
void RestoreWindow(QWidget& window);

}  // namespace platform
