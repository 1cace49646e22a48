/*
 * Works out the minimise, maximise and close buttons a program-drawn title bar shows for given Qt
 * window flags.
 */
#include "CaptionButtons.h"

namespace platform {

Qt::WindowFlags CaptionButtonsOf(Qt::WindowFlags flags) {
  constexpr Qt::WindowFlags buttons =
      Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
  const Qt::WindowFlags asked = flags & buttons;
  if (flags & Qt::CustomizeWindowHint) return asked;
  // Qt::Window and plain widgets fall to the last line and get all three.
  const Qt::WindowType type = Qt::WindowType(int(flags & Qt::WindowType_Mask));
  if (type == Qt::Dialog || type == Qt::Sheet || type == Qt::Tool) return asked | Qt::WindowCloseButtonHint;
  return buttons;
}

}  // namespace platform
