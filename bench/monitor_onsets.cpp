// Starts a PulseAudio daemon of its own with a null sink and prints when
// sounds reach the sink's monitor, for the scripts that compare it with when
// they sent an input: "server ADDRESS" for the programs' PULSE_SERVER, "live"
// once it records, and after SECONDS each onset, a frame louder than the
// threshold after at least 100 ms below it, as seconds since the epoch. The
// daemon ends with it.
// Usage: monitor_onsets SECONDS [THRESHOLD] (default 1000 of 32767)
#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "support/MonitorRecording.h"
#include "support/PulseServer.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: monitor_onsets SECONDS [THRESHOLD]\n");
    return 2;
  }
  const int seconds = std::atoi(argv[1]);
  const int threshold = argc > 2 ? std::atoi(argv[2]) : 1000;
  QCoreApplication app(argc, argv);
  const PulseServer server;
  if (!server.Failure().empty()) {
    std::fprintf(stderr, "%s\n", server.Failure().c_str());
    return 1;
  }
  std::printf("server %s\n", server.Address().toLocal8Bit().constData());
  MonitorRecording recording(server.Address());
  if (!recording.Live()) {
    std::fprintf(stderr, "parec records nothing\n");
    return 1;
  }
  std::printf("live\n");
  std::fflush(stdout);
  recording.ReadFor(std::chrono::seconds(seconds));
  // The recording's steady-clock times as wall-clock times.
  const auto wall = std::chrono::system_clock::now().time_since_epoch() -
                    std::chrono::steady_clock::now().time_since_epoch();
  constexpr std::size_t Quiet = PulseServer::Rate / 10;
  std::size_t lastLoud = 0;
  bool heard = false;
  for (std::optional<std::size_t> frame = recording.FirstLoud(threshold); frame;
       frame = recording.FirstLoud(threshold, *frame + 1)) {
    if (!heard || *frame - lastLoud >= Quiet) {
      const auto at = recording.TimeOf(*frame).time_since_epoch() + wall;
      std::printf("onset %.6f\n", std::chrono::duration<double>(at).count());
    }
    heard = true;
    lastLoud = *frame;
  }
  return 0;
}
