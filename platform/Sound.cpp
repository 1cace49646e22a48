/*
 * Routes each wave-sound request either to a test handler installed through SetPlaySoundHandler or
 * to the mixer's wave channel. Any exception on the way is swallowed and reported as false.
 */
#include "Sound.h"

#include "AudioDevice.h"

namespace platform {
namespace {
std::function<bool(const char*, unsigned)>& Handler() {
  static std::function<bool(const char*, unsigned)> handler;
  return handler;
}
}  // namespace

bool PlaySound(const char* fileName, unsigned flags) {
  if (auto& handler = Handler()) return handler(fileName, flags);
  try {
    AudioMixer& mixer = Mixer();
    if (!mixer.Open()) return false;
    // A null name only halts the wave channel, and reports false because nothing was started.
    if (fileName == nullptr) {
      mixer.Halt(AudioMixer::WaveChannel);
      return false;
    }
    // With SND_NOSTOP, a sound still playing wins and the request is dropped.
    if ((flags & SND_NOSTOP) != 0 && mixer.IsPlaying(AudioMixer::WaveChannel)) return false;
    return mixer.Play(AudioMixer::WaveChannel, fileName, AudioMixer::MaxVolume, AudioMixer::FullPan,
                      AudioMixer::FullPan);
  } catch (...) {
    return false;
  }
}

void SetPlaySoundHandler(std::function<bool(const char* fileName, unsigned flags)> handler) {
  Handler() = std::move(handler);
}

}  // namespace platform
