/*
 * Gives the score dialogs the settings file's path in the data folder, their face colour, and
 * centring by the outer frame rectangle.
 */
#include "DialogLook.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include "AppFolder.h"
#include "Zazoza.h"

namespace scores {

std::string SettingsFile() { return platform::DataFolder() + SharedTexts::IniFileName; }

void UseInfoBackground(QWidget* dialog) {
  QPalette palette = dialog->palette();
  palette.setColor(QPalette::Window, InfoBackground);
  dialog->setPalette(palette);
  // Autofill makes the widget paint its background in the palette's Window colour.
  dialog->setAutoFillBackground(true);
}

void CentreAt(QWidget* window, QPoint centre) {
  const QSize outer = window->frameGeometry().size();
  window->move(centre.x() - outer.width() / 2, centre.y() - outer.height() / 2);
}

QPoint CentreOf(const QWidget* window) {
  if (window) return window->frameGeometry().center();
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen the origin is returned.
  return screen ? screen->availableGeometry().center() : QPoint();
}

}  // namespace scores
