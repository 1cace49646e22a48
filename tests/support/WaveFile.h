#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A 16-bit wave file as SDL reads it: its rate, channels and samples.
struct WaveFile {
  int Rate = 0;
  int Channels = 0;
  std::vector<std::int16_t> Samples;

  static std::optional<WaveFile> Load(const std::string& path);
  int Peak() const;
  // Seconds from the start to the first sample louder than the threshold, and
  // from there to the last one.
  double LoudStart(int threshold) const;
  double LoudLength(int threshold) const;
};
