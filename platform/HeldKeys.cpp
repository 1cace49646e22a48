/*
 * Filters a window's key events so that a key already held when the program shows the window does
 * nothing there until it has been let go.
 */
#include "HeldKeys.h"

#include <QKeyEvent>
#include <QWidget>

#include "KeyState.h"
#include "Keys.h"

namespace platform {

THeldKeys::THeldKeys(QWidget* window) : QObject(window), Window(window) {
  window->installEventFilter(this);
  for (QWidget* child : window->findChildren<QWidget*>()) child->installEventFilter(this);
}

bool THeldKeys::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Window && event->type() == QEvent::Show && !event->spontaneous()) {
    HeldAtShow.clear();
    for (int virtualKey = VK_BACK; virtualKey < 0xFF; ++virtualKey)
      if (GetAsyncKeyState(virtualKey) & 0x8000) HeldAtShow.insert(virtualKey);
  } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const int virtualKey = VirtualKeyOf(key->key(), key->modifiers());
    if (HeldAtShow.contains(virtualKey)) {
      // Repeats, and any event while the key is still down, are swallowed; the first other event,
      // its release, passes through and ends the filtering for that key.
      if (key->isAutoRepeat() || (GetAsyncKeyState(virtualKey) & 0x8000)) return true;
      HeldAtShow.erase(virtualKey);
    }
  }
  return false;
}

}  // namespace platform
