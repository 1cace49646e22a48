#pragma once

#include <QColor>
#include <QRect>
#include <string>

class QWidget;

// What the three dialogs of Dropla share: their colour, their settings file
// and the arithmetic of their fixed dialog frame.
namespace scores {

// The system's tooltip background, the dialogs' face.
inline const QColor InfoBackground{0xFF, 0xFF, 0xE1};
// A fixed dialog frame's border on each side; layouts that size a dialog by
// its outer width count it twice.
inline constexpr int DialogBorder = 3;

// "dropla.ini" in the data folder, which the options and the names are kept in.
std::string SettingsFile();

// Paints the dialog's face, and so its labels, check boxes and group boxes, in InfoBackground.
void UseInfoBackground(QWidget* dialog);

// Moves a window so that its outer rectangle is centred on centre (screen pixels).
void CentreAt(QWidget* window, QPoint centre);

// The centre of a window's outer rectangle, or of the primary screen without one.
QPoint CentreOf(const QWidget* window);

}  // namespace scores
