/*
 * Lists a folder's track files and plays them in a loop on a worker thread. TMusicPlayer owns the
 * events and starts one thread, which builds the list and runs a MusicThread over it. Other
 * threads steer the worker only through the events, and Quit signals and then joins. The worker
 * handles each event it takes and polls the device status, which turns a finished or unopened
 * track into the next one.
 */
#include "MusicThread.h"

#include <filesystem>
#include <system_error>

#include "Clock.h"

std::vector<std::string> ListTracks(const std::string& musicFolder) {
  std::vector<std::string> tracks;
  std::error_code error;
  // An iterator error ends the listing, so a missing folder gives no tracks.
  for (std::filesystem::directory_iterator it(musicFolder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with('.') || !it->is_regular_file(error)) continue;
    tracks.push_back(it->path().string());
  }
  return tracks;
}

MusicThread::MusicThread(TMusicEvents& events, std::vector<std::string> trackList,
                         std::unique_ptr<platform::MusicDevice> device)
    : Events(events), TrackList(std::move(trackList)), Device(std::move(device)) {}

void MusicThread::Run() {
  if (TrackList.empty()) return;
  // Each pass waits at most one poll interval; only the quit event returns false.
  while (Handle(Events.WaitAny(PollInterval))) {
  }
  Device->Close();
}

bool MusicThread::Handle(TMusicEvents::Event event) {
  switch (event) {
    case TMusicEvents::QuitEvent:
      return false;
    case TMusicEvents::PlayEvent:
      if (!TrackOpen) OpenNextTrack();
      break;
    case TMusicEvents::StopEvent:
      if (TrackOpen) {
        Device->Close();
        TrackOpen = false;
      }
      break;
    case TMusicEvents::ResumeEvent:
      if (TrackOpen && MusicPaused) {
        Device->Resume();
        MusicPaused = false;
      }
      break;
    case TMusicEvents::PauseEvent:
      if (TrackOpen && !MusicPaused) {
        Device->Pause();
        MusicPaused = true;
      }
      break;
    case TMusicEvents::Timeout:
      break;
  }
  // Polled on every time-out and also between events once a poll is due, so
  // that steady signals cannot hold back the change of tracks.
  const bool due = platform::GetTickCount() - LastPoll >= PollInterval.count();
  if (TrackOpen && !MusicPaused && (event == TMusicEvents::Timeout || due)) PollStatus();
  return true;
}

void MusicThread::OpenNextTrack() {
  Device->Close();
  // The index advances after every open and wraps: with three tracks, index 2 plays the third and
  // moves to 0.
  if (TrackIndex < TrackList.size() && Device->Open(TrackList[TrackIndex]) && !MusicPaused) Device->Play();
  if (++TrackIndex >= TrackList.size()) TrackIndex = 0;
  // Also after a failed open: the next poll then moves on to the next track.
  TrackOpen = true;
  LastPoll = platform::GetTickCount();
}

void MusicThread::PollStatus() {
  LastPoll = platform::GetTickCount();
  const platform::MusicMode mode = Device->Status();
  if (mode == platform::MusicMode::Playing || mode == platform::MusicMode::Paused) return;
  TrackOpen = false;
  // The worker signals play to itself: the next wait takes it and, with TrackOpen false, opens the
  // next track.
  Events.Signal(TMusicEvents::PlayEvent);
}

TMusicPlayer::TMusicPlayer(std::string musicFolder) : MusicFolder(std::move(musicFolder)) {}

TMusicPlayer::~TMusicPlayer() { Quit(); }

void TMusicPlayer::Start() {
  // A second Start while the worker is joinable does nothing.
  if (Worker.joinable()) return;
  // The thread uses this object's Events, so the destructor's Quit joins it before the members go.
  Worker = std::thread([this] {
    std::vector<std::string> tracks = ListTracks(MusicFolder);
    if (tracks.empty()) return;
    MusicThread(Events, std::move(tracks), platform::CreateMusicDevice()).Run();
  });
}

void TMusicPlayer::SignalPlay() { Events.Signal(TMusicEvents::PlayEvent); }
void TMusicPlayer::SignalStop() { Events.Signal(TMusicEvents::StopEvent); }
void TMusicPlayer::SignalPause() { Events.Signal(TMusicEvents::PauseEvent); }
void TMusicPlayer::SignalResume() { Events.Signal(TMusicEvents::ResumeEvent); }

void TMusicPlayer::Quit() {
  Events.Signal(TMusicEvents::QuitEvent);
  if (Worker.joinable()) Worker.join();
}
