/*
 * Reports the primary screen's colour depth and size from Qt, and answers 0 when there is no
 * application object or no primary screen. Only the depth can be replaced by a test source.
 */
#include "Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {
std::function<int()>& DepthSource() {
  static std::function<int()> source;
  return source;
}

// qGuiApp is null before the application object exists, so no screen is asked for then.
QScreen* Primary() { return qGuiApp ? QGuiApplication::primaryScreen() : nullptr; }
}  // namespace

int ScreenColourDepth() {
  if (auto& source = DepthSource()) return source();
  QScreen* screen = Primary();
  return screen ? screen->depth() : 0;
}

int ScreenWidth() {
  QScreen* screen = Primary();
  return screen ? screen->geometry().width() : 0;
}

int ScreenHeight() {
  QScreen* screen = Primary();
  return screen ? screen->geometry().height() : 0;
}

void SetColourDepthSource(std::function<int()> source) { DepthSource() = std::move(source); }

}  // namespace platform
