#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRegion>
#include <functional>
#include <memory>
#include <string>

#include "Geometry.h"

// Pictures, bitmaps and canvases as the games use them: a canvas copies
// rectangles, draws pictures with their own transparency and clips to a polygon.

// A picture with its own transparency (alpha). Width and height are 0 when empty.
class TPicture {
 public:
  TPicture() = default;
  explicit TPicture(QImage image);

  int Width() const { return Image.width(); }
  int Height() const { return Image.height(); }
  bool Empty() const { return Image.isNull(); }
  // Loads a PNG; false leaves the picture empty.
  bool LoadFromFile(const std::string& path);
  void Clear() { Image = QImage(); }

  QImage Image;
};

enum class TFillMode { Alternate, Winding };
enum class TCopyMode { SrcCopy };

// Drawing surface over an image that someone else owns (a bitmap, a window's
// back buffer). Every operation honours the clip region while one is set.
// Copies and picture draws onto 32-bit images touch the pixels directly and
// allocate nothing, so the boards can draw a move without the heap.
class TCanvas {
 public:
  explicit TCanvas(QImage* target) : Target(target) {}

  TCopyMode CopyMode = TCopyMode::SrcCopy;

  // Plain source copy of source's srcRect onto dest (same size; no scaling).
  // Source and target may be the same image.
  void CopyRect(const TRect& dest, const TCanvas& source, const TRect& srcRect);
  // Draws the picture at (x, y) at its own size, blending by its alpha.
  void Draw(int x, int y, const TPicture* picture);
  void FillRect(const TRect& rect, QRgb colour);
  // Fills the region with BrushColor.
  void FillRegion(const QRegion& region);
  // Writes the text with its top-left at (x, y) in Font and FontColor, on a
  // box of BrushColor.
  void TextOut(int x, int y, const std::string& text);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;

  QColor BrushColor = Qt::white;
  QFont Font;
  QColor FontColor = Qt::black;

  // Called after every drawing operation with the rectangle it may have
  // changed; a window's canvas brings that part to the screen there.
  std::function<void(const TRect&)> OnChange;

  // Polygon clip in canvas pixels until RemoveClip: the pixels of the
  // integer region that QRegion makes of the polygon under the fill rule.
  void SetClipPolygon(const TPoint* points, int count, TFillMode mode);
  void RemoveClip();
  bool HasClip() const { return Clipped; }

  QImage* Image() const { return Target; }

 private:
  // Cell outlines repeat their shape at other places: regions are kept per
  // shape (corners relative to the first one) and shifted when used.
  static constexpr int CachedShapes = 4;
  static constexpr int MaxCachedCorners = 16;
  struct ClipShape {
    TPoint Corners[MaxCachedCorners];
    int Count = -1;
    TFillMode Mode = TFillMode::Alternate;
    QRegion Region;
  };

  const QRegion& ActiveRegion() const;
  void Changed(const QRect& area) const;
  QRegion PlacedClip() const;

  QImage* Target;
  ClipShape Shapes[CachedShapes];
  int NextShape = 0;
  QRegion LargeShape;    // a polygon with more corners than the cache keeps
  int ActiveShape = -1;  // index into Shapes, or -1 for LargeShape
  TPoint ClipOrigin;
  bool Clipped = false;
};

// An opaque off-screen bitmap with its own canvas.
class TBitmap {
 public:
  TBitmap() = default;
  TBitmap(int width, int height);
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  void SetSize(int width, int height);
  int Width() const { return Pixels.width(); }
  int Height() const { return Pixels.height(); }
  TCanvas* Canvas() { return &CanvasOf; }
  const TCanvas* Canvas() const { return &CanvasOf; }
  QImage& Image() { return Pixels; }
  const QImage& Image() const { return Pixels; }

 private:
  QImage Pixels;
  TCanvas CanvasOf{&Pixels};
};
