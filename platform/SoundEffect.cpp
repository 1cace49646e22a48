#include "SoundEffect.h"

#include <algorithm>
#include <cmath>

#include "AudioDevice.h"

namespace platform {
namespace {

std::function<void(const std::string&, double, double)>& Recorder() {
  static std::function<void(const std::string&, double, double)> recorder;
  return recorder;
}

// NaN reads as the middle of the range rather than as an undefined conversion.
double Clamp(double value, double low, double high, double fallback) {
  return std::isnan(value) ? fallback : std::clamp(value, low, high);
}

// The far side fades out as the pan moves away from it; the near side stays full.
int Side(double pan) { return static_cast<int>(AudioMixer::FullPan * (100 - std::max(pan, 0.0)) / 100); }

}  // namespace

TSoundEffect::TSoundEffect(std::string waveFile) : WaveFile(std::move(waveFile)) {}

void TSoundEffect::SetVolume(double volume) { Volume = Clamp(volume, 0, 100, 100); }

void TSoundEffect::SetPan(double pan) { Pan = Clamp(pan, -100, 100, 0); }

void TSoundEffect::Start() {
  if (auto& recorder = Recorder()) {
    recorder(WaveFile, Volume, Pan);
    return;
  }
  try {
    AudioMixer& mixer = Mixer();
    if (!mixer.Open()) return;
    const int volume = static_cast<int>(AudioMixer::MaxVolume * Volume / 100);
    mixer.Play(mixer.EffectChannel(), WaveFile, volume, Side(Pan), Side(-Pan));
  } catch (...) {
    // A sound that cannot play is silence, never a failure of the game.
  }
}

void SetSoundEffectRecorder(std::function<void(const std::string& file, double volume, double pan)> recorder) {
  Recorder() = std::move(recorder);
}

}  // namespace platform
