#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class MusicMode { Stopped, Playing, Paused };

// One music track at a time, called directly: a file name is only ever a file
// name. Every call returns promptly.
class MusicDevice {
 public:
  virtual ~MusicDevice() = default;
  virtual bool Open(const std::string& file) = 0;  // closes the open track first
  virtual bool Play() = 0;                          // from where the track stands
  virtual bool Pause() = 0;
  virtual bool Resume() = 0;
  virtual MusicMode Status() = 0;  // Stopped also when nothing is open or the track has ended
  virtual void Close() = 0;
};

// A device on the shared mixer, or what the test seam makes.
std::unique_ptr<MusicDevice> CreateMusicDevice();

// Test seam: CreateMusicDevice answers with this factory (nullptr restores the mixer's device).
void SetMusicDeviceFactory(std::function<std::unique_ptr<MusicDevice>()> factory);

}  // namespace platform
