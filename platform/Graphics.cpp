#include "Graphics.h"

#include <QPainter>
#include <QPolygon>

TPicture::TPicture(QImage image)
    : Image(image.isNull() ? QImage() : image.convertToFormat(QImage::Format_ARGB32_Premultiplied)) {}

bool TPicture::LoadFromFile(const std::string& path) {
  QImage loaded(QString::fromStdString(path));
  if (loaded.isNull()) {
    Clear();
    return false;
  }
  Image = loaded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return true;
}

namespace {
QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }
}  // namespace

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& srcRect) {
  if (!Target || Target->isNull() || !source.Target || source.Target->isNull()) return;
  if (dest.IsEmpty() || srcRect.IsEmpty()) return;
  QPainter painter(Target);
  if (Clipped) painter.setClipRegion(Clip);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(ToQRect(dest), *source.Target, ToQRect(srcRect));
}

void TCanvas::Draw(int x, int y, const TPicture* picture) {
  if (!Target || Target->isNull() || !picture || picture->Empty()) return;
  QPainter painter(Target);
  if (Clipped) painter.setClipRegion(Clip);
  painter.drawImage(x, y, picture->Image);
}

void TCanvas::FillRect(const TRect& rect, QRgb colour) {
  if (!Target || Target->isNull() || rect.IsEmpty()) return;
  QPainter painter(Target);
  if (Clipped) painter.setClipRegion(Clip);
  painter.fillRect(ToQRect(rect), QColor::fromRgba(colour));
}

void TCanvas::SetClipPolygon(const TPoint* points, int count, TFillMode mode) {
  QPolygon polygon(count);
  for (int i = 0; i < count; ++i) polygon.setPoint(i, points[i].x, points[i].y);
  Clip = QRegion(polygon, mode == TFillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill);
  Clipped = true;
}

void TCanvas::RemoveClip() {
  Clip = QRegion();
  Clipped = false;
}

TBitmap::TBitmap(int width, int height) { SetSize(width, height); }

void TBitmap::SetSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    Pixels = QImage();
    return;
  }
  QImage resized(width, height, QImage::Format_RGB32);
  resized.fill(Qt::black);
  if (!Pixels.isNull()) {
    QPainter painter(&resized);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, Pixels);
  }
  Pixels = std::move(resized);
}
