/*
 * Maps setting values to slider thumb positions and back, linearly: colour bytes 0 to 255 onto 16
 * to 144, and volume 0 to 100 onto 16 to 80.
 */
#include "SetupThumbs.h"

namespace zolm {

double ColorThumb(int channel) { return channel * 128.0 / 255 + ColorThumbMin; }

int ColorChannel(double thumb) { return static_cast<int>((thumb - ColorThumbMin) / 128 * 255 + 0.5); }

std::uint32_t ColorOfThumbs(double red, double green, double blue) {
  return (static_cast<std::uint32_t>(ColorChannel(red)) << 16) + (static_cast<std::uint32_t>(ColorChannel(green)) << 8) +
         static_cast<std::uint32_t>(ColorChannel(blue));
}

double VolumeThumb(double volume) { return volume * 64 / 100 + VolumeThumbMin; }

double VolumeOfThumb(double thumb) { return (thumb - VolumeThumbMin) * 100 / 64; }

}  // namespace zolm
