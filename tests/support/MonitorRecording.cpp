/*
 * Runs parec on the test server's sink monitor and gathers its raw output. Live and ReadFor wait
 * for output and pass each read to Take, which keeps whole frames and refines the time of frame 0.
 * The level queries scan whatever has been gathered so far, so construct it before playing a
 * sound.
 */
#include "MonitorRecording.h"

#include <QProcessEnvironment>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "TiedProcess.h"

MonitorRecording::MonitorRecording(const QString& serverAddress) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("PULSE_SERVER", serverAddress);
  Parec.setProcessEnvironment(env);
  EndWithThisProcess(Parec);
  Parec.start("parec", {"-d", QString(PulseServer::Sink) + ".monitor", "--raw", "--format=s16le",
                        QString("--rate=%1").arg(PulseServer::Rate), "--channels=2", "--latency-msec=5"});
}

MonitorRecording::~MonitorRecording() {
  Parec.terminate();
  if (!Parec.waitForFinished(3000)) {
    Parec.kill();
    Parec.waitForFinished();
  }
}

void MonitorRecording::Take() {
  const Clock::time_point now = Clock::now();
  Partial += Parec.readAllStandardOutput();
  // Four bytes make one stereo s16 frame: of 4102 bytes read, 4100 become 2050 samples and 2 wait
  // in Partial.
  const qsizetype whole = Partial.size() / 4 * 4;
  if (whole == 0) return;
  const std::size_t before = Samples.size();
  Samples.resize(before + static_cast<std::size_t>(whole / 2));
  std::memcpy(Samples.data() + before, Partial.constData(), static_cast<std::size_t>(whole));
  Partial.remove(0, whole);
  // The read that arrived soonest after its frames were recorded tells best when frame 0 was.
  const auto lead = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
      static_cast<double>(Frames()) / PulseServer::Rate));
  // Origin is the arrival time less the duration of every frame so far; 4410 frames (0.1 s) read
  // at 1.3 s give 1.2 s, and only an earlier estimate replaces it.
  if (!Origin || now - lead < *Origin) Origin = now - lead;
}

bool MonitorRecording::Live() {
  const Clock::time_point end = Clock::now() + std::chrono::seconds(5);
  while (Frames() == 0 && Clock::now() < end)
    if (Parec.waitForReadyRead(100)) Take();
  return Frames() > 0;
}

void MonitorRecording::ReadFor(std::chrono::milliseconds time) {
  const Clock::time_point end = Clock::now() + time;
  for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
    // At least 1 ms, so a remainder under a millisecond, truncated to 0, still waits briefly.
    if (Parec.waitForReadyRead(static_cast<int>(std::max<long long>(left, 1)))) Take();
  }
}

int MonitorRecording::Level(std::size_t frame) const {
  // frame must be below Frames().
  return std::max(std::abs(Samples[2 * frame]), std::abs(Samples[2 * frame + 1]));
}

int MonitorRecording::Peak(std::size_t from) const {
  int peak = 0;
  for (std::size_t frame = from; frame < Frames(); ++frame) peak = std::max(peak, Level(frame));
  return peak;
}

std::optional<std::size_t> MonitorRecording::FirstLoud(int threshold, std::size_t from) const {
  for (std::size_t frame = from; frame < Frames(); ++frame)
    if (Level(frame) > threshold) return frame;
  return std::nullopt;
}

std::optional<std::size_t> MonitorRecording::LastLoud(int threshold) const {
  // Counts down from Frames() - 1 to 0 and ends at once on an empty recording, without wrapping.
  for (std::size_t frame = Frames(); frame-- > 0;)
    if (Level(frame) > threshold) return frame;
  return std::nullopt;
}

MonitorRecording::Clock::time_point MonitorRecording::TimeOf(std::size_t frame) const {
  // Before any read Origin is unset and times count from the clock's epoch.
  return Origin.value_or(Clock::time_point{}) +
         std::chrono::duration_cast<Clock::duration>(
             std::chrono::duration<double>(static_cast<double>(frame) / PulseServer::Rate));
}
