// A sound after the mixer's device has rested, against the same sound with the
// device open, on a PulseAudio daemon of its own with a null sink: how long
// the play call holds the calling (user-interface) thread, and how much later
// than the call the sound's first loud sample reaches the sink's monitor.
// Usage: sound_rest_bench [ROUNDS] (default 20), from the build folder's bench/.
#include <SDL_mixer.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "AudioDevice.h"
#include "Clock.h"
#include "Median.h"
#include "support/GameSounds.h"
#include "support/MonitorRecording.h"
#include "support/PulseServer.h"
#include "support/WaveFile.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Figures {
  std::vector<double> Held;   // ms in the play call
  std::vector<double> Delay;  // ms from the call to the first loud sample on the monitor
  int Silent = 0;             // plays that never reached the monitor
};

double Max(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void Measure(const GameSound& sound, const WaveFile& wave, MonitorRecording& recording, Figures& figures) {
  const int threshold = wave.Peak() / 8;
  const std::size_t before = recording.Frames();
  const Clock::time_point call = Clock::now();
  sound.Play(sound.File);
  const Clock::time_point back = Clock::now();
  recording.ReadFor(400ms);
  figures.Held.push_back(Ms(back - call));
  const auto first = recording.FirstLoud(threshold, before);
  if (!first) {
    ++figures.Silent;
    return;
  }
  const double onset = wave.LoudStart(threshold) * 1000;
  figures.Delay.push_back(Ms(recording.TimeOf(*first) - call) - onset);
}

void Print(const char* name, const char* state, const Figures& f) {
  std::printf("%-10s %-12s play call median %6.2f ms, max %6.2f ms; first loud sample median %6.2f ms, max %6.2f ms",
              name, state, Median(f.Held), Max(f.Held), Median(f.Delay), Max(f.Delay));
  if (f.Silent > 0) std::printf("; %d never heard", f.Silent);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  QCoreApplication app(argc, argv);
  PulseServer server;
  if (!server.Failure().empty()) {
    std::fprintf(stderr, "%s\n", server.Failure().c_str());
    return 1;
  }
  server.UseForSdl();
  std::uint32_t now = 0;
  platform::SetTickCountSource([&now] { return now; });
  const std::vector<GameSound> sounds = GameSounds(QUORVANA_BUILD_DIR);
  MonitorRecording recording(server.Address());
  if (!recording.Live()) {
    std::fprintf(stderr, "parec records nothing\n");
    return 1;
  }
  for (const GameSound& sound : sounds) {
    const auto wave = WaveFile::Load(sound.File);
    if (!wave) {
      std::fprintf(stderr, "cannot read %s\n", sound.File.c_str());
      return 1;
    }
    // The process's first sound starts SDL's audio as well as the device.
    if (&sound == &sounds[0]) {
      Figures start;
      Measure(sound, *wave, recording, start);
      Print(sound.Name, "first sound", start);
    }
    if (!platform::OpenAudioDevice()) {
      std::fprintf(stderr, "no audio device: %s\n", SDL_GetError());
      return 1;
    }
    Figures open, rested;
    for (int round = 0; round < rounds; ++round) {
      Measure(sound, *wave, recording, open);
      now += 30000;
      if (!platform::RestAudioDeviceIfSilent()) {
        std::fprintf(stderr, "the device did not rest\n");
        return 1;
      }
      recording.ReadFor(200ms);
      Measure(sound, *wave, recording, rested);
    }
    Print(sound.Name, "device open", open);
    Print(sound.Name, "after a rest", rested);
    std::printf("%-10s later after a rest by %.2f ms (median)\n", sound.Name, Median(rested.Delay) - Median(open.Delay));
  }
  platform::SetTickCountSource(nullptr);
  return 0;
}
