#include "AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <mutex>

namespace platform {
namespace {

constexpr int ChannelCount = 16;
constexpr int EffectGroup = 1;

class SdlMixer final : public AudioMixer {
 public:
  bool Open() override { return OpenAudioDevice(); }

  bool IsPlaying(int channel) override { return Mix_Playing(channel) != 0; }

  void Halt(int channel) override { Mix_HaltChannel(channel); }

  int EffectChannel() override {
    const int channel = Mix_GroupAvailable(EffectGroup);
    return channel >= 0 ? channel : Mix_GroupOldest(EffectGroup);
  }

  bool Play(int channel, const std::string& file, int volume, int left, int right) override {
    Mix_Chunk* chunk = Chunk(file);
    if (chunk == nullptr || channel < 0) return false;
    // Volume and panning belong to the channel, so they are set before it starts.
    Mix_Volume(channel, volume);
    Mix_SetPanning(channel, static_cast<Uint8>(left), static_cast<Uint8>(right));
    return Mix_PlayChannel(channel, chunk, 0) == channel;
  }

 private:
  // Loaded once and kept: a chunk must outlive every channel that may still play it.
  Mix_Chunk* Chunk(const std::string& file) {
    const std::lock_guard lock(ChunksMutex);
    auto found = Chunks.find(file);
    if (found == Chunks.end()) found = Chunks.emplace(file, Mix_LoadWAV(file.c_str())).first;
    return found->second;
  }

  std::mutex ChunksMutex;
  std::map<std::string, Mix_Chunk*> Chunks;
};

AudioMixer*& TestMixer() {
  static AudioMixer* mixer = nullptr;
  return mixer;
}

}  // namespace

bool OpenAudioDevice() {
  static const bool opened = [] {
    // The programs end on signals themselves; SDL would turn them into quit events nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return false;
    Mix_AllocateChannels(ChannelCount);
    Mix_ReserveChannels(1);
    Mix_GroupChannels(1, ChannelCount - 1, EffectGroup);
    return true;
  }();
  return opened;
}

AudioMixer& Mixer() {
  // Never destroyed, like the device: the mixer's thread may play its chunks until the process ends.
  static SdlMixer* const mixer = new SdlMixer;
  if (AudioMixer* test = TestMixer()) return *test;
  return *mixer;
}

void SetMixerForTests(AudioMixer* mixer) { TestMixer() = mixer; }

}  // namespace platform
