/*
 * Tells Wayland apart by the platform name and brings windows back.
 */
#include "WindowSystem.h"

#include <QGuiApplication>
#include <QWidget>

namespace platform {

bool OnWayland() { return QGuiApplication::platformName().startsWith("wayland"); }

void RestoreWindow(QWidget& window) {
  // Hiding first makes show() map the window anew.
  if (OnWayland() && window.isVisible()) window.hide();
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
}

}  // namespace platform
