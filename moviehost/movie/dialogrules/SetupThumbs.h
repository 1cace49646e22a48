#pragma once

#include <cstdint>

// Where the settings dialog's slider thumbs stand for a setting, and what
// setting a thumb gives. Thumb positions are stage units along the slider.
namespace zolm {

inline constexpr double ColorThumbMin = 16, ColorThumbMax = 144;
inline constexpr double VolumeThumbMin = 16, VolumeThumbMax = 80;

// A colour byte's thumb: channel * 128 / 255 + 16.
double ColorThumb(int channel);
// A thumb's colour byte: int((thumb - 16) / 128 * 255 + 0.5).
int ColorChannel(double thumb);
// The base colour 0xRRGGBB of the three colour thumbs.
std::uint32_t ColorOfThumbs(double red, double green, double blue);

// vVolume * 64 / 100 + 16.
double VolumeThumb(double volume);
// (thumb - 16) * 100 / 64, not rounded.
double VolumeOfThumb(double thumb);

}  // namespace zolm
