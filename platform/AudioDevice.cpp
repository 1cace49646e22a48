#include "AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <cstdint>
#include <map>
#include <mutex>

#include "Clock.h"

namespace platform {
namespace {

constexpr int ChannelCount = 16;
constexpr int EffectGroup = 1;
// The device rests once nothing has been heard for this long, by the tick
// count: long enough that a player who is playing never waits for it to
// reopen. While a channel plays, the check comes back this often.
constexpr std::uint32_t RestDelay = 30000;
constexpr std::uint32_t RestRecheck = 1000;

enum class DeviceState { Untried, Open, Resting, Missing };

// Never destroyed: the music worker may be inside the mixer until the process ends.
struct Device {
  std::mutex Mutex;
  DeviceState State = DeviceState::Untried;
  bool HeldByMusic = false;
  // The tick count when a sound last started or a channel was last seen playing.
  std::uint32_t LastHeard = 0;
  // A chunk must outlive every channel that may still play it, so chunks are
  // only freed while the device rests; a reopened device converts them afresh.
  std::map<std::string, Mix_Chunk*> Chunks;
};

Device& TheDevice() {
  static Device* const device = new Device;
  return *device;
}

bool StartMixer() {
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return false;
  Mix_AllocateChannels(ChannelCount);
  Mix_ReserveChannels(1);
  Mix_GroupChannels(1, ChannelCount - 1, EffectGroup);
  return true;
}

bool OpenLocked(Device& device) {
  device.LastHeard = GetTickCount();
  switch (device.State) {
    case DeviceState::Open:
      return true;
    case DeviceState::Missing:
      return false;
    case DeviceState::Untried:
      // The programs end on signals themselves; SDL would turn them into quit events nobody reads.
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
      if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || !StartMixer()) {
        device.State = DeviceState::Missing;
        return false;
      }
      break;
    case DeviceState::Resting:
      // A device that worked before may be busy for a moment: the next sound tries again.
      if (!StartMixer()) return false;
      break;
  }
  device.State = DeviceState::Open;
  return true;
}

// Holds the device's lock for a call into the mixer, so that a rest on another
// thread never closes the device in the middle of it.
class OpenDevice {
 public:
  OpenDevice() : Lock(TheDevice().Mutex) {}
  explicit operator bool() const { return TheDevice().State == DeviceState::Open; }

 private:
  std::lock_guard<std::mutex> Lock;
};

// Whether the device may rest once no channel plays.
bool MayRest(const Device& device) { return device.State == DeviceState::Open && !device.HeldByMusic; }

// Only while the device is open: milliseconds until it has been silent for
// the rest delay, 0 once it has.
std::uint32_t SilenceLeft(Device& device) {
  const std::uint32_t now = GetTickCount();
  if (Mix_Playing(-1) != 0) device.LastHeard = now;
  const std::uint32_t silent = now - device.LastHeard;
  return silent >= RestDelay ? 0 : RestDelay - silent;
}

bool RestLocked(Device& device) {
  if (device.State == DeviceState::Resting) return true;
  if (!MayRest(device) || SilenceLeft(device) != 0) return false;
  Mix_CloseAudio();
  for (const auto& [file, chunk] : device.Chunks) Mix_FreeChunk(chunk);
  device.Chunks.clear();
  device.State = DeviceState::Resting;
  return true;
}

void CheckRest();

// Only on the application's thread: a timer belongs to the thread that starts it.
void ScheduleRest(std::uint32_t delay) {
  QCoreApplication* const app = QCoreApplication::instance();
  if (app == nullptr || QThread::currentThread() != app->thread()) return;
  static QPointer<QTimer> timer;
  if (timer.isNull()) {
    timer = new QTimer(app);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, &CheckRest);
  }
  timer->start(static_cast<int>(delay));
}

// Closing waits for SDL's audio thread to finish its round, tens of
// milliseconds that the application's thread would stall, so a pool thread
// closes, unless a sound has been heard again in the meantime.
void CheckRest() {
  Device& device = TheDevice();
  const std::lock_guard lock(device.Mutex);
  if (!MayRest(device)) return;
  if (const std::uint32_t left = SilenceLeft(device)) {
    // A full delay left means a channel plays right now: it is looked at again soon.
    ScheduleRest(left == RestDelay ? RestRecheck : left);
    return;
  }
  QThreadPool::globalInstance()->start([] {
    Device& device = TheDevice();
    const std::lock_guard lock(device.Mutex);
    RestLocked(device);
  });
}

class SdlMixer final : public AudioMixer {
 public:
  bool Open() override {
    if (!OpenAudioDevice()) return false;
    ScheduleRest(RestDelay);
    return true;
  }

  bool IsPlaying(int channel) override {
    const OpenDevice open;
    return open && Mix_Playing(channel) != 0;
  }

  void Halt(int channel) override {
    const OpenDevice open;
    if (open) Mix_HaltChannel(channel);
  }

  int EffectChannel() override {
    const OpenDevice open;
    if (!open) return -1;
    const int channel = Mix_GroupAvailable(EffectGroup);
    return channel >= 0 ? channel : Mix_GroupOldest(EffectGroup);
  }

  bool Play(int channel, const std::string& file, int volume, int left, int right) override {
    const OpenDevice open;
    if (!open || channel < 0) return false;
    Mix_Chunk* chunk = Chunk(file);
    if (chunk == nullptr) return false;
    // Volume and panning belong to the channel, so they are set before it starts.
    Mix_Volume(channel, volume);
    Mix_SetPanning(channel, static_cast<Uint8>(left), static_cast<Uint8>(right));
    return Mix_PlayChannel(channel, chunk, 0) == channel;
  }

 private:
  // With the device's lock held.
  static Mix_Chunk* Chunk(const std::string& file) {
    auto& chunks = TheDevice().Chunks;
    auto found = chunks.find(file);
    if (found == chunks.end()) found = chunks.emplace(file, Mix_LoadWAV(file.c_str())).first;
    return found->second;
  }
};

AudioMixer*& TestMixer() {
  static AudioMixer* mixer = nullptr;
  return mixer;
}

}  // namespace

bool OpenAudioDevice() {
  Device& device = TheDevice();
  const std::lock_guard lock(device.Mutex);
  return OpenLocked(device);
}

bool OpenAudioDeviceForMusic() {
  Device& device = TheDevice();
  const std::lock_guard lock(device.Mutex);
  if (!OpenLocked(device)) return false;
  device.HeldByMusic = true;
  return true;
}

bool RestAudioDeviceIfSilent() {
  Device& device = TheDevice();
  const std::lock_guard lock(device.Mutex);
  return RestLocked(device);
}

AudioMixer& Mixer() {
  static SdlMixer mixer;
  if (AudioMixer* test = TestMixer()) return *test;
  return mixer;
}

void SetMixerForTests(AudioMixer* mixer) { TestMixer() = mixer; }

}  // namespace platform
