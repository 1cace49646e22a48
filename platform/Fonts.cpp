/*
 * Maps the games' font names and heights onto Qt fonts.
 */
#include "Fonts.h"

#include <QFontMetricsF>
#include <cmath>

namespace platform {

void InstallFontSubstitutes() {
  QFont::insertSubstitution("Arial", "Liberation Sans");
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
}

QFont MakeFont(const std::string& name, int height, unsigned styles) {
  QFont font(QString::fromStdString(name));
  font.setBold(styles & fsBold);
  font.setItalic(styles & fsItalic);
  font.setUnderline(styles & fsUnderline);
  // A negative height is the pixel size; zero keeps the default size. A positive cell height is
  // scaled by a measure at 100 px: with ascent plus descent 115 there, a cell of 23 gives 20 px.
  if (height < 0) {
    font.setPixelSize(-height);
  } else if (height > 0) {
    // The cell is ascent plus descent: scale the character height to fill it.
    constexpr int Reference = 100;
    font.setPixelSize(Reference);
    const qreal cell = QFontMetricsF(font).ascent() + QFontMetricsF(font).descent();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(height * Reference / cell))));
  }
  return font;
}

}  // namespace platform
