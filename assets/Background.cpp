/*
 * Paints the honeycomb background as an 860 by 745 image: a warm radial light first, then a grid
 * of flat-topped hexagons. Each hexagon gets inner walls that are lit or shaded according to the
 * way each wall faces. BackgroundBehindBee repaints the whole image and averages one square of it
 * into a single colour.
 */
#include "Background.h"

#include <QPainter>
#include <QRadialGradient>

#include "Bevel.h"
#include "Palette.h"

QImage Background() {
  const QSize size(860, 745);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QRadialGradient light(QPointF(size.width() * 0.3, size.height() * 0.25), size.width() * 0.85);
  light.setColorAt(0, QColor(255, 250, 228));
  light.setColorAt(0.6, palette::Cream);
  light.setColorAt(1, QColor(248, 222, 160));
  painter.fillRect(image.rect(), light);

  // Each cell of the comb catches a little light on its upper-left walls and
  // a little shadow on its lower-right ones.
  const double w = 46, h = w * 0.866;
  // Columns step by three quarters of a width so that neighbouring hexagons interlock. Starting at
  // -1 and running one cell past each edge leaves no gap at the borders.
  for (int col = -1; col * w * 0.75 < size.width() + w; ++col)
    for (int row = -1; row * h < size.height() + h; ++row) {
      // Odd columns drop half a height. For column -1, col % 2 is -1, which is also non-zero, so
      // that column shifts too.
      const QPointF at(col * w * 0.75, row * h + (col % 2 ? h / 2 : 0));
      const QPolygonF cell = FlatHexagon(QRectF(at, QSizeF(w, h)));
      const QPolygonF inner = Inset(cell, 2.6);
      for (qsizetype i = 0; i < cell.size(); ++i) {
        const auto j = (i + 1) % cell.size();
        // Walls whose outward normal points toward the light get a pale edge; the others get a
        // faint brown one.
        const double lit = Dot(OutwardNormal(cell[i], cell[j], Centre(cell)), TowardsLight);
        const QColor edge = lit > 0 ? QColor(255, 255, 248, 110) : QColor(196, 130, 30, 60);
        painter.setPen(QPen(edge, 2.0));
        painter.drawLine(inner[i], inner[j]);
      }
      painter.setPen(QPen(QColor(214, 158, 64, 66), 2.2));
      painter.setBrush(Qt::NoBrush);
      painter.drawPolygon(cell);
    }
  painter.end();
  // fillRect covered every pixel, so dropping alpha loses nothing.
  return image.convertToFormat(QImage::Format_RGB32);
}

QColor BackgroundBehindBee() {
  // Smooth scaling to one pixel averages the 220-pixel square at (600, 250). The full background
  // is painted again on each call.
  const QImage behind = Background().copy(600, 250, 220, 220).scaled(1, 1, Qt::IgnoreAspectRatio,
                                                                    Qt::SmoothTransformation);
  return behind.pixelColor(0, 0);
}
