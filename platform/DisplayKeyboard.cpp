#include "DisplayKeyboard.h"

#include "KeyState.h"

#ifdef QUORVANA_X11_KEYBOARD
#include <QGuiApplication>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#endif

namespace platform {

#ifdef QUORVANA_X11_KEYBOARD
namespace {
KeySym KeySymOf(int virtualKey) {
  if (virtualKey >= 'A' && virtualKey <= 'Z') return XK_a + (virtualKey - 'A');
  if (virtualKey >= '0' && virtualKey <= '9') return XK_0 + (virtualKey - '0');
  if (virtualKey >= VK_F1 && virtualKey <= VK_F24) return XK_F1 + (virtualKey - VK_F1);
  if (virtualKey >= VK_NUMPAD0 && virtualKey < VK_NUMPAD0 + 10) return XK_KP_0 + (virtualKey - VK_NUMPAD0);
  switch (virtualKey) {
    case VK_BACK: return XK_BackSpace;
    case VK_TAB: return XK_Tab;
    case VK_RETURN: return XK_Return;
    case VK_SHIFT: return XK_Shift_L;
    case VK_CONTROL: return XK_Control_L;
    case VK_MENU: return XK_Alt_L;
    case VK_PAUSE: return XK_Pause;
    case VK_ESCAPE: return XK_Escape;
    case VK_SPACE: return XK_space;
    case VK_PRIOR: return XK_Prior;
    case VK_NEXT: return XK_Next;
    case VK_END: return XK_End;
    case VK_HOME: return XK_Home;
    case VK_LEFT: return XK_Left;
    case VK_UP: return XK_Up;
    case VK_RIGHT: return XK_Right;
    case VK_DOWN: return XK_Down;
    case VK_INSERT: return XK_Insert;
    case VK_DELETE: return XK_Delete;
    case VK_ADD: return XK_KP_Add;
    case VK_SUBTRACT: return XK_KP_Subtract;
    default: return NoSymbol;
  }
}
}  // namespace

void InstallDisplayKeyboard() {
  static bool installed = false;
  if (installed || !qGuiApp) return;
  installed = true;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->display()) return;
  Display* display = x11->display();
  // Left to itself the server repeats a held key as a release and a fresh
  // press, and Qt tells such a release from a real one only by whether the
  // press already waits in its queue, which it need not yet. Asked, the server
  // repeats by presses alone, and every release is the key's real release.
  XkbSetDetectableAutoRepeat(display, True, nullptr);
  SetKeyboardReader([display](int virtualKey) -> std::optional<bool> {
    const KeySym symbol = KeySymOf(virtualKey);
    if (symbol == NoSymbol) return std::nullopt;
    const KeyCode code = XKeysymToKeycode(display, symbol);
    if (code == 0) return std::nullopt;
    char keys[32];
    XQueryKeymap(display, keys);
    return (keys[code / 8] >> (code % 8) & 1) != 0;
  });
}
#else
void InstallDisplayKeyboard() {}
#endif

}  // namespace platform
