#pragma once

#include <functional>
#include <string>

// Zolm's sound objects: overlapping plays, volume 0..100, pan -100..100 (clamped).
namespace platform {

class TSoundEffect {
 public:
  explicit TSoundEffect(std::string waveFile);
  void SetVolume(double volume);
  void SetPan(double pan);
  void Start();  // another start while one plays overlaps it

 private:
  std::string WaveFile;
  double Volume = 100;
  double Pan = 0;
};

// Test seam: receives every start (file, volume, pan) instead of the mixer (nullptr restores it).
void SetSoundEffectRecorder(std::function<void(const std::string& file, double volume, double pan)> recorder);

}  // namespace platform
