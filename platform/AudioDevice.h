#pragma once

#include <string>

namespace platform {

// Opens the one mixer device that the sounds and the music share. It rests
// (closes, so that no audio thread wakes while the games wait) once nothing
// has been heard for 30 s, and opens again at the next sound. False when there
// is no audio device: a device that failed at the first try is never retried,
// one that fails to reopen after a rest is tried again by the next sound.
bool OpenAudioDevice();

// Opens the device for the music worker, which may be inside the mixer at any
// time from then on: the device then stays open until the process ends.
bool OpenAudioDeviceForMusic();

// Closes the device, freeing the loaded sounds, when nothing has been heard
// for 30 s of the tick count (GetTickCount), no channel plays and no music has
// opened it. True when the device rests afterwards. The sounds have it done on
// a thread of the pool once that time has passed.
bool RestAudioDeviceIfSilent();

// What the wave sounds need of the mixer. Channel 0 is the one voice of
// PlaySound; the effects take the others.
class AudioMixer {
 public:
  static constexpr int WaveChannel = 0;
  static constexpr int MaxVolume = 128;
  static constexpr int FullPan = 255;

  virtual ~AudioMixer() = default;
  virtual bool Open() = 0;  // true when sound can be heard
  virtual bool IsPlaying(int channel) = 0;
  virtual void Halt(int channel) = 0;
  // A channel for one more effect: a free one, or else the one playing longest.
  virtual int EffectChannel() = 0;
  // Plays the file on the channel, replacing what it plays; false when the
  // file cannot be loaded. Volume 0..MaxVolume, each side 0..FullPan.
  virtual bool Play(int channel, const std::string& file, int volume, int left, int right) = 0;
};

// The mixer the sounds play through.
AudioMixer& Mixer();

// Test seam: the sounds play through this mixer (nullptr restores the real one).
void SetMixerForTests(AudioMixer* mixer);

}  // namespace platform
