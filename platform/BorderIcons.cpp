/*
 * Turns a set of caption buttons into Qt window flags and, on X11, into a _MOTIF_WM_HINTS
 * property, and keeps both in force while the window lives. SetBorderIcons sets the flags and
 * installs a keeper as the window's event filter; the keeper's QObject parent is the window, so
 * the window owns it. On each Show under the xcb platform, the keeper rewrites the hints that
 * MotifHintsOf computes. On each window state change, it queues an undo of any minimised,
 * maximised or full-screen state that has no button.
 */
#include "BorderIcons.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QWidget>

#ifdef QUORVANA_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace platform {
namespace {
// The first two bits go in flags and say which fields the window manager reads; the Func bits go
// in functions and the Decor bits in decorations, so equal values in different groups do not
// clash.
enum : std::uint32_t {
  MwmHintsFunctions = 1 << 0,
  MwmHintsDecorations = 1 << 1,
  MwmFuncMove = 1 << 2,
  MwmFuncMinimize = 1 << 3,
  MwmFuncMaximize = 1 << 4,
  MwmFuncClose = 1 << 5,
  MwmDecorBorder = 1 << 1,
  MwmDecorTitle = 1 << 3,
  MwmDecorMenu = 1 << 4,
  MwmDecorMinimize = 1 << 5,
  MwmDecorMaximize = 1 << 6,
};

// Replaces the property with the five fields as 32-bit items and flushes so the request leaves at
// once; does nothing without an X11 display or when built without X11.
void WriteMotifHints(QWidget* window, const TMotifHints& hints) {
#ifdef QUORVANA_X11
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->display()) return;
  Display* display = x11->display();
  const Atom property = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  // Xlib takes the 32-bit items of a property as longs.
  const long items[] = {hints.flags, hints.functions, hints.decorations, hints.inputMode, hints.status};
  XChangeProperty(display, window->winId(), property, property, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(items), 5);
  XFlush(display);
#else
  (void)window;
  (void)hints;
#endif
}

// Rewrites the hints before each mapping and undoes the states the caption lacks a button for.
class TBorderIconsKeeper : public QObject {
 public:
  TBorderIconsKeeper(QWidget* window, TBorderIcons icons) : QObject(window), Window(window), Icons(icons) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == Window) {
      if (event->type() == QEvent::Show && QGuiApplication::platformName() == "xcb")
        WriteMotifHints(Window, MotifHintsOf(Icons));
      if (event->type() == QEvent::WindowStateChange) Undo();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // No biMinimize forbids minimised, no biMaximize forbids maximised and full screen. Returning
  // when none is held keeps the queued call's own state change from queueing another.
  void Undo() {
    Qt::WindowStates lacking;
    if (!(Icons & biMinimize)) lacking |= Qt::WindowMinimized;
    if (!(Icons & biMaximize)) lacking |= Qt::WindowMaximized | Qt::WindowFullScreen;
    if (!(Window->windowState() & lacking)) return;
    // After the window system has finished the change that it reports.
    QMetaObject::invokeMethod(
        this,
        [window = QPointer<QWidget>(Window), lacking] {
          // The QPointer is null if the window died before the queued call ran; a hidden window is
          // left alone, and only the lacking bits are cleared.
          if (window && window->isVisible() && (window->windowState() & lacking))
            window->setWindowState((window->windowState() & ~lacking) | Qt::WindowActive);
        },
        Qt::QueuedConnection);
  }

  QWidget* Window;
  TBorderIcons Icons;
};
}  // namespace

// Always movable with border and title; each icon adds its function and decoration together, e.g.
// biSystemMenu | biMinimize gives Move, Close, Minimize and Border, Title, Menu, Minimize.
TMotifHints MotifHintsOf(TBorderIcons icons) {
  TMotifHints hints;
  hints.flags = MwmHintsFunctions | MwmHintsDecorations;
  hints.functions = MwmFuncMove;
  hints.decorations = MwmDecorBorder | MwmDecorTitle;
  if (icons & biSystemMenu) {
    hints.functions |= MwmFuncClose;
    hints.decorations |= MwmDecorMenu;
  }
  if (icons & biMinimize) {
    hints.functions |= MwmFuncMinimize;
    hints.decorations |= MwmDecorMinimize;
  }
  if (icons & biMaximize) {
    hints.functions |= MwmFuncMaximize;
    hints.decorations |= MwmDecorMaximize;
  }
  return hints;
}

// CustomizeWindowHint turns off Qt's default buttons, so only the hints added below ask for any.
void SetBorderIcons(QWidget* window, TBorderIcons icons) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint;
  if (icons & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (icons & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
  if (icons & biMaximize) flags |= Qt::WindowMaximizeButtonHint;
  window->setWindowFlags(flags);
  window->installEventFilter(new TBorderIconsKeeper(window, icons));
}

}  // namespace platform
