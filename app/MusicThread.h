#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "MusicDevice.h"
#include "MusicEvents.h"

// The music files of a folder in the order the directory lists them: ordinary,
// visible files only. Empty when the folder is missing.
std::vector<std::string> ListTracks(const std::string& musicFolder);

// The worker of the background music: plays the tracks one after the other in
// a loop, steered only by the events.
class MusicThread {
 public:
  static constexpr std::chrono::milliseconds PollInterval{1000};

  MusicThread(TMusicEvents& events, std::vector<std::string> trackList, std::unique_ptr<platform::MusicDevice> device);

  // Until the quit event; at once when there are no tracks. Every wait and
  // device call is bounded, so a quit is taken within one poll interval.
  void Run();

  // One wait's result; false when the loop is to end.
  bool Handle(TMusicEvents::Event event);

 private:
  void OpenNextTrack();
  // A track that ended or could not be opened gives way to the next one.
  void PollStatus();

  TMusicEvents& Events;
  std::vector<std::string> TrackList;
  std::unique_ptr<platform::MusicDevice> Device;
  std::size_t TrackIndex = 0;
  bool TrackOpen = false;
  bool MusicPaused = false;
  std::uint32_t LastPoll = 0;
};

// The five events and the worker of the background music.
class TMusicPlayer {
 public:
  explicit TMusicPlayer(std::string musicFolder);  // FormCreate: creates the events
  ~TMusicPlayer();
  TMusicPlayer(const TMusicPlayer&) = delete;
  TMusicPlayer& operator=(const TMusicPlayer&) = delete;

  void Start();  // FormCreate: starts the worker
  void SignalPlay();
  void SignalStop();
  void SignalPause();
  void SignalResume();
  void Quit();  // FormDestroy: signals quit, waits for the worker to end

 private:
  std::string MusicFolder;
  TMusicEvents Events;
  std::thread Worker;
};
