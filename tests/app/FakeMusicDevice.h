#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "MusicDevice.h"

// What the worker asked of the music device, in order ("open A", "play", ...),
// shared between the test and the worker thread. A file whose name holds
// "broken" does not open; a track plays until the test ends it.
struct FakeMusicLog {
  std::mutex Mutex;
  std::condition_variable Changed;
  std::vector<std::string> Calls;
  platform::MusicMode Mode = platform::MusicMode::Stopped;

  void Add(const std::string& call, platform::MusicMode mode) {
    {
      const std::lock_guard lock(Mutex);
      Calls.push_back(call);
      Mode = mode;
    }
    Changed.notify_all();
  }

  std::vector<std::string> Take() {
    const std::lock_guard lock(Mutex);
    return std::exchange(Calls, {});
  }

  void EndTrack() {
    const std::lock_guard lock(Mutex);
    Mode = platform::MusicMode::Stopped;
  }

  // Waits for the worker thread's call; the limit only keeps a broken worker from hanging the test.
  bool WaitFor(const std::string& call) {
    std::unique_lock lock(Mutex);
    return Changed.wait_for(lock, std::chrono::seconds(20), [&] {
      return std::find(Calls.begin(), Calls.end(), call) != Calls.end();
    });
  }
};

class FakeMusicDevice final : public platform::MusicDevice {
 public:
  explicit FakeMusicDevice(std::shared_ptr<FakeMusicLog> log) : Log(std::move(log)) {}

  bool Open(const std::string& file) override {
    const std::string name = file.substr(file.find_last_of('/') + 1);
    Log->Add("open " + name, platform::MusicMode::Stopped);
    return name.find("broken") == std::string::npos;
  }
  bool Play() override { return Set("play", platform::MusicMode::Playing); }
  bool Pause() override { return Set("pause", platform::MusicMode::Paused); }
  bool Resume() override { return Set("resume", platform::MusicMode::Playing); }
  platform::MusicMode Status() override {
    const std::lock_guard lock(Log->Mutex);
    Log->Calls.push_back("status");
    return Log->Mode;
  }
  void Close() override { Log->Add("close", platform::MusicMode::Stopped); }

 private:
  bool Set(const std::string& call, platform::MusicMode mode) {
    Log->Add(call, mode);
    return true;
  }

  std::shared_ptr<FakeMusicLog> Log;
};
