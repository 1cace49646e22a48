/*
 * Plays one music track at a time through SDL_mixer, and hands out devices through a factory that
 * tests can replace under a mutex. Open closes any open track before loading the file. Play starts
 * the track once and afterwards only resumes it. Status combines the mixer's playing state with
 * the device's own Started and Paused flags.
 */
#include "MusicDevice.h"

#include <SDL_mixer.h>

#include <mutex>

#include "AudioDevice.h"

namespace platform {
namespace {

class MixerMusic final : public MusicDevice {
 public:
  ~MixerMusic() override { Close(); }

  bool Open(const std::string& file) override {
    Close();
    // A failed open leaves Music null, so Play and Pause return false and Status reports Stopped.
    if (!OpenAudioDeviceForMusic()) return false;
    Music = Mix_LoadMUS(file.c_str());
    return Music != nullptr;
  }

  bool Play() override {
    if (Music == nullptr) return false;
    if (!Started) {
      Started = Mix_PlayMusic(Music, 0) == 0;
      Paused = false;
      return Started;
    }
    Mix_ResumeMusic();
    Paused = false;
    return true;
  }

  bool Pause() override {
    if (Music == nullptr || !Started) return false;
    Mix_PauseMusic();
    Paused = true;
    return true;
  }

  bool Resume() override { return Play(); }

  MusicMode Status() override {
    // A track that has ended makes Mix_PlayingMusic return zero, so it reports Stopped even while
    // Started is still true.
    if (Music == nullptr || !Started || Mix_PlayingMusic() == 0) return MusicMode::Stopped;
    return Paused ? MusicMode::Paused : MusicMode::Playing;
  }

  void Close() override {
    if (Music == nullptr) return;
    Mix_HaltMusic();
    Mix_FreeMusic(Music);
    Music = nullptr;
    Started = false;
    Paused = false;
  }

 private:
  Mix_Music* Music = nullptr;
  bool Started = false;
  bool Paused = false;
};

// Serialises factory swaps with CreateMusicDevice.
std::mutex FactoryMutex;

std::function<std::unique_ptr<MusicDevice>()>& Factory() {
  static std::function<std::unique_ptr<MusicDevice>()> factory;
  return factory;
}

}  // namespace

std::unique_ptr<MusicDevice> CreateMusicDevice() {
  const std::lock_guard lock(FactoryMutex);
  if (auto& factory = Factory()) return factory();
  return std::make_unique<MixerMusic>();
}

void SetMusicDeviceFactory(std::function<std::unique_ptr<MusicDevice>()> factory) {
  const std::lock_guard lock(FactoryMutex);
  Factory() = std::move(factory);
}

}  // namespace platform
