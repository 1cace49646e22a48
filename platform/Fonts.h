#pragma once

#include <QFont>
#include <string>

namespace platform {

// The fonts the games ask for by name ("Arial", "MS Sans Serif") are drawn in
// Liberation Sans, which has Arial's metrics. Call once after the application
// object exists.
void InstallFontSubstitutes();

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4 };

// A font as the games give one: a negative height is the character height in
// pixels, a positive one the cell height (characters and their leading).
QFont MakeFont(const std::string& name, int height, unsigned styles = 0);

}  // namespace platform
