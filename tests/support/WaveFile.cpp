/*
 * Loads a wave file through SDL into 16-bit samples and measures its peak and where its loud part
 * starts and how long it lasts.
 */
#include "WaveFile.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

std::optional<WaveFile> WaveFile::Load(const std::string& path) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(path.c_str(), &spec, &buffer, &length) == nullptr) return std::nullopt;
  std::optional<WaveFile> wave;
  // Any other sample format yields nullopt; an odd trailing byte is dropped.
  if (spec.format == AUDIO_S16LSB) {
    wave = WaveFile{spec.freq, spec.channels, std::vector<std::int16_t>(length / 2)};
    std::memcpy(wave->Samples.data(), buffer, length / 2 * 2);
  }
  SDL_FreeWAV(buffer);
  return wave;
}

int WaveFile::Peak() const {
  int peak = 0;
  for (std::int16_t s : Samples) peak = std::max(peak, std::abs(s));
  return peak;
}

namespace {
bool Loud(std::int16_t sample, int threshold) { return std::abs(sample) > threshold; }
}  // namespace

double WaveFile::LoudStart(int threshold) const {
  const auto first = std::find_if(Samples.begin(), Samples.end(), [&](auto s) { return Loud(s, threshold); });
  // Dividing by Channels turns an interleaved index into a frame; with no loud sample this is the
  // file's whole length.
  return static_cast<double>((first - Samples.begin()) / Channels) / Rate;
}

double WaveFile::LoudLength(int threshold) const {
  const auto first = std::find_if(Samples.begin(), Samples.end(), [&](auto s) { return Loud(s, threshold); });
  const auto last = std::find_if(Samples.rbegin(), Samples.rend(), [&](auto s) { return Loud(s, threshold); });
  if (first == Samples.end()) return 0;
  // Stereo loud indices 10 and 8830 give 4410 frames, 0.1 s at 44100 Hz.
  return static_cast<double>((Samples.rend() - last - 1 - (first - Samples.begin())) / Channels) / Rate;
}
