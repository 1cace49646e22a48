/*
 * Draws into an image owned elsewhere. Rectangle copies and alpha-blended pictures onto RGB32 or
 * premultiplied ARGB32 targets write straight to the scanlines, one clip piece at a time; other
 * formats, fills and text go through QPainter. A polygon clip is kept as a QRegion relative to its
 * first corner, in a small round-robin cache of shapes. Every drawing operation ends by reporting
 * the rectangle it touched through OnChange.
 */
#include "Graphics.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cstring>

// Converting to premultiplied ARGB32 lets Draw take its direct scanline path; a null image stays
// null, so Empty still holds.
TPicture::TPicture(QImage image)
    : Image(image.isNull() ? QImage()
                           : image.convertToFormat(QImage::Format_ARGB32_Premultiplied)) {}

bool TPicture::LoadFromFile(const std::string& path) {
  QImage loaded(QString::fromStdString(path));
  // A failed load also clears any earlier image, so Empty shows that nothing was loaded.
  if (loaded.isNull()) {
    Clear();
    return false;
  }
  Image = loaded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return true;
}

namespace {

QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

// The formats the direct pixel paths handle; others go through QPainter.
bool Direct(const QImage& image) {
  return image.format() == QImage::Format_RGB32 ||
         image.format() == QImage::Format_ARGB32_Premultiplied;
}

constexpr quint32 Opaque = 0xFF000000u;

// x * a / 255 on every channel, rounded as QPainter rounds, so a blend here
// gives the same pixels as QPainter's.
quint32 ByteMul(quint32 x, quint32 a) {
  // Channels are handled two at a time in 16-bit lanes (the mask picks blue and red, then alpha
  // and green), and adding t >> 8 plus a half before the shift divides by 255 with rounding: for a
  // channel of 0xFF and a = 0x80, t = 0x7F80, and 0x7F80 + 0x7F + 0x80 = 0x807F, which shifts to
  // 0x80.
  quint32 t = (x & 0xFF00FFu) * a;
  t = ((t + ((t >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
  x = ((x >> 8) & 0xFF00FFu) * a;
  x = (x + ((x >> 8) & 0xFF00FFu) + 0x800080u) & 0xFF00FF00u;
  return x | t;
}

// Calls op for each piece of area that lies inside the image and the clip
// (the clip's rectangles shifted by origin), top piece first or, with
// bottomFirst, bottom piece first. No allocation.
template <typename Op>
void ForEachPiece(QRect area, const QImage& image, const QRegion* clip, TPoint origin,
                  bool bottomFirst, Op op) {
  area &= image.rect();
  if (area.isEmpty()) return;
  if (!clip) {
    op(area);
    return;
  }
  // The bounding-box test rejects a clip that misses the area before any of its rectangles are
  // walked.
  if (!clip->boundingRect().translated(origin.x, origin.y).intersects(area)) return;
  const int count = static_cast<int>(clip->end() - clip->begin());
  for (int i = 0; i < count; ++i) {
    // QRegion keeps its rectangles sorted top to bottom, so reading them backwards yields the
    // bottom pieces first.
    const QRect& rect = clip->begin()[bottomFirst ? count - 1 - i : i];
    const QRect piece = rect.translated(origin.x, origin.y) & area;
    if (!piece.isEmpty()) op(piece);
  }
}

}  // namespace

const QRegion& TCanvas::ActiveRegion() const {
  // Cached regions are relative to ClipOrigin. The QPainter paths shift a copy through PlacedClip,
  // while the direct paths pass the origin to ForEachPiece so no region is allocated.
  return ActiveShape < 0 ? LargeShape : Shapes[ActiveShape].Region;
}

QRegion TCanvas::PlacedClip() const {
  return ActiveRegion().translated(ClipOrigin.x, ClipOrigin.y);
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& srcRect) {
  if (!Target || Target->isNull() || !source.Target || source.Target->isNull()) return;
  if (dest.IsEmpty() || srcRect.IsEmpty()) return;
  const QImage& from = *source.Target;
  // dx and dy map a destination pixel to its source: with srcRect at (10, 20) and dest at (0, 0),
  // destination pixel (3, 4) reads source pixel (13, 24).
  const int dx = srcRect.Left - dest.Left;
  const int dy = srcRect.Top - dest.Top;
  // Only pixels whose source lies inside the source image are copied.
  QRect area(dest.Left, dest.Top, std::min(dest.Width(), srcRect.Width()),
             std::min(dest.Height(), srcRect.Height()));
  area &= from.rect().translated(-dx, -dy);
  if (area.isEmpty()) return;

  // Raw 32-bit words are copied only when both images are direct formats; otherwise QPainter with
  // Source composition does the same plain copy.
  if (!Direct(*Target) || !Direct(from)) {
    QPainter painter(Target);
    if (Clipped) painter.setClipRegion(PlacedClip());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft(), from, area.translated(dx, dy));
    painter.end();
    Changed(area);
    return;
  }
  // An opaque target keeps its alpha byte set.
  const quint32 setAlpha =
      Target->format() == QImage::Format_RGB32 && from.format() != QImage::Format_RGB32 ? Opaque
                                                                                        : 0;
  // Within one image a copy downwards must go bottom row first.
  const bool bottomFirst = &from == Target && dy < 0;
  QImage& to = *Target;
  ForEachPiece(area, to, Clipped ? &ActiveRegion() : nullptr, ClipOrigin, bottomFirst,
               [&](const QRect& piece) {
                 const int width = piece.width();
                 for (int i = 0; i < piece.height(); ++i) {
                   const int y = bottomFirst ? piece.bottom() - i : piece.top() + i;
                   auto* line = reinterpret_cast<quint32*>(to.scanLine(y)) + piece.left();
                   const auto* src = reinterpret_cast<const quint32*>(from.constScanLine(y + dy)) +
                                     piece.left() + dx;
                   if (setAlpha == 0) {
                     std::memmove(line, src, static_cast<size_t>(width) * sizeof(quint32));
                   } else {
                     for (int x = 0; x < width; ++x) line[x] = src[x] | setAlpha;
                   }
                 }
               });
  Changed(area);
}

void TCanvas::Draw(int x, int y, const TPicture* picture) {
  if (!Target || Target->isNull() || !picture || picture->Empty()) return;
  const QImage& image = picture->Image;
  // The direct blend assumes premultiplied source words; any other picture format or target goes
  // through QPainter's own blending.
  if (!Direct(*Target) || image.format() != QImage::Format_ARGB32_Premultiplied) {
    QPainter painter(Target);
    if (Clipped) painter.setClipRegion(PlacedClip());
    painter.drawImage(x, y, image);
    painter.end();
    Changed(QRect(x, y, image.width(), image.height()));
    return;
  }
  const quint32 setAlpha = Target->format() == QImage::Format_RGB32 ? Opaque : 0;
  QImage& to = *Target;
  const QRect area(x, y, image.width(), image.height());
  ForEachPiece(
      area, to, Clipped ? &ActiveRegion() : nullptr, ClipOrigin, false, [&](const QRect& piece) {
        for (int row = piece.top(); row <= piece.bottom(); ++row) {
          auto* line = reinterpret_cast<quint32*>(to.scanLine(row)) + piece.left();
          const auto* src =
              reinterpret_cast<const quint32*>(image.constScanLine(row - y)) + (piece.left() - x);
          for (int i = 0; i < piece.width(); ++i) {
            const quint32 pixel = src[i];
            const quint32 alpha = pixel >> 24;
            // Premultiplied source-over: result = source + destination × (255 − alpha) / 255.
            // Opaque pixels are copied as they are and fully transparent ones are skipped.
            if (alpha == 0xFF)
              line[i] = pixel;
            else if (alpha != 0)
              line[i] = (pixel + ByteMul(line[i], 0xFF - alpha)) | setAlpha;
          }
        }
      });
  Changed(area);
}

void TCanvas::FillRect(const TRect& rect, QRgb colour) {
  if (!Target || Target->isNull() || rect.IsEmpty()) return;
  QPainter painter(Target);
  if (Clipped) painter.setClipRegion(PlacedClip());
  painter.fillRect(ToQRect(rect), QColor::fromRgba(colour));
  painter.end();
  Changed(ToQRect(rect));
}

void TCanvas::FillRegion(const QRegion& region) {
  if (!Target || Target->isNull() || region.isEmpty()) return;
  QPainter painter(Target);
  if (Clipped) painter.setClipRegion(PlacedClip());
  // The region is in canvas pixels and is not shifted by ClipOrigin; only the clip is.
  for (const QRect& rect : region) painter.fillRect(rect, BrushColor);
  painter.end();
  Changed(region.boundingRect());
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  if (!Target || Target->isNull()) return;
  const QString line = QString::fromStdString(text);
  const QFontMetrics metrics(Font);
  // The box spans the text's advance and line height; putting the baseline at y + ascent places
  // the text's top at y.
  const QRect box(x, y, metrics.horizontalAdvance(line), metrics.height());
  QPainter painter(Target);
  if (Clipped) painter.setClipRegion(PlacedClip());
  painter.fillRect(box, BrushColor);
  painter.setFont(Font);
  painter.setPen(FontColor);
  painter.drawText(x, y + metrics.ascent(), line);
  painter.end();
  Changed(box);
}

int TCanvas::TextWidth(const std::string& text) const {
  return QFontMetrics(Font).horizontalAdvance(QString::fromStdString(text));
}

int TCanvas::TextHeight(const std::string&) const { return QFontMetrics(Font).height(); }

// QRect's right() and bottom() are the last pixels inside, so one is added to match TRect's
// outside edges: QRect(5, 5, 10, 10) is reported as (5, 5, 15, 15). Nothing is reported when the
// area misses the target.
void TCanvas::Changed(const QRect& area) const {
  const QRect touched = area & Target->rect();
  if (OnChange && !touched.isEmpty())
    OnChange({touched.left(), touched.top(), touched.right() + 1, touched.bottom() + 1});
}

void TCanvas::SetClipPolygon(const TPoint* points, int count, TFillMode mode) {
  Clipped = true;
  // The first corner becomes the origin, so outlines of one shape at different places have equal
  // relative corners; relative corner 0 is always (0, 0), so the comparison starts at 1.
  ClipOrigin = count > 0 ? points[0] : TPoint{};
  if (count > 0 && count <= MaxCachedCorners) {
    for (int s = 0; s < CachedShapes; ++s) {
      const ClipShape& shape = Shapes[s];
      if (shape.Count != count || shape.Mode != mode) continue;
      bool same = true;
      for (int i = 1; i < count && same; ++i)
        same = shape.Corners[i].x == points[i].x - ClipOrigin.x &&
               shape.Corners[i].y == points[i].y - ClipOrigin.y;
      if (same) {
        ActiveShape = s;
        return;
      }
    }
  }
  QPolygon polygon(std::max(count, 0));
  for (int i = 0; i < count; ++i)
    polygon.setPoint(i, points[i].x - ClipOrigin.x, points[i].y - ClipOrigin.y);
  QRegion region(polygon, mode == TFillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill);
  // Polygons with no corners, or more than the cache keeps, are not cached and replace LargeShape
  // each time.
  if (count <= 0 || count > MaxCachedCorners) {
    LargeShape = std::move(region);
    ActiveShape = -1;
    return;
  }
  // Slots are overwritten round robin, so after CachedShapes new shapes the one written longest
  // ago goes first.
  ClipShape& shape = Shapes[NextShape];
  ActiveShape = NextShape;
  NextShape = (NextShape + 1) % CachedShapes;
  shape.Count = count;
  shape.Mode = mode;
  for (int i = 0; i < count; ++i)
    shape.Corners[i] = {points[i].x - ClipOrigin.x, points[i].y - ClipOrigin.y};
  shape.Region = std::move(region);
}

void TCanvas::RemoveClip() { Clipped = false; }

TBitmap::TBitmap(int width, int height) { SetSize(width, height); }

void TBitmap::SetSize(int width, int height) {
  // A non-positive size leaves a null image, on which every drawing operation returns without
  // drawing.
  if (width <= 0 || height <= 0) {
    Pixels = QImage();
    return;
  }
  QImage resized(width, height, QImage::Format_RGB32);
  resized.fill(Qt::black);
  // The old pixels are copied to the top-left with Source composition, so a grown bitmap keeps
  // them in place with black around them and a shrunk one is cropped.
  if (!Pixels.isNull()) {
    QPainter painter(&resized);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, Pixels);
  }
  Pixels = std::move(resized);
}
