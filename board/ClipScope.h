#pragma once

#include <span>

#include "Graphics.h"

// Clips the canvas to one cell's outline while alive, so that a failure never
// leaves the owner's canvas clipped.
class ClipScope {
 public:
  ClipScope(TCanvas& canvas, std::span<const TPoint> outline) : Canvas(canvas) {
    Canvas.SetClipPolygon(outline.data(), static_cast<int>(outline.size()), TFillMode::Alternate);
  }
  ~ClipScope() { Canvas.RemoveClip(); }
  ClipScope(const ClipScope&) = delete;
  ClipScope& operator=(const ClipScope&) = delete;

 private:
  TCanvas& Canvas;
};
