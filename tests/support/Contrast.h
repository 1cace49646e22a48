#pragma once

#include <algorithm>
#include <cmath>

// Relative luminance of a 0xRRGGBB colour and the contrast ratio of two, as
// the accessibility guidelines define them (1 : 1 to 21 : 1).
inline double Luminance(int rgb) {
  const double weights[] = {0.2126, 0.7152, 0.0722};
  double sum = 0;
  for (int k = 0; k < 3; ++k) {
    const double c = ((rgb >> (16 - 8 * k)) & 0xFF) / 255.0;
    sum += weights[k] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
  }
  return sum;
}

inline double Contrast(int a, int b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
