#pragma once

#include <QProcess>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "PulseServer.h"

// The sink's monitor as parec records it from construction on: interleaved
// stereo 16-bit frames at PulseServer::Rate, with the steady-clock time each
// read arrived, from which the time of every frame is estimated. parec ends
// with the object, or with this process (construct it on the main thread).
class MonitorRecording {
 public:
  using Clock = std::chrono::steady_clock;

  // From the server at this address (PULSE_SERVER), whose sink is PulseServer::Sink.
  explicit MonitorRecording(const QString& serverAddress);
  ~MonitorRecording();
  MonitorRecording(const MonitorRecording&) = delete;
  MonitorRecording& operator=(const MonitorRecording&) = delete;

  // parec's process id, 0 when it does not run.
  qint64 ProcessId() const { return Parec.processId(); }
  // Waits until frames flow; false when parec does not record within 5 s.
  bool Live();
  // Records on for this long.
  void ReadFor(std::chrono::milliseconds time);

  std::size_t Frames() const { return Samples.size() / 2; }
  // The largest magnitude of either side of a frame, and of the frames from `from` on.
  int Level(std::size_t frame) const;
  int Peak(std::size_t from = 0) const;
  // The first frame at or after `from` louder than the threshold.
  std::optional<std::size_t> FirstLoud(int threshold, std::size_t from = 0) const;
  // The last frame louder than the threshold.
  std::optional<std::size_t> LastLoud(int threshold) const;
  // When the frame reached the monitor: the earliest arrival of a read, less
  // the frames of the recording that came before its end.
  Clock::time_point TimeOf(std::size_t frame) const;

 private:
  void Take();

  QProcess Parec;
  std::vector<std::int16_t> Samples;
  QByteArray Partial;  // an odd byte or a part of a frame, waiting for the rest
  std::optional<Clock::time_point> Origin;
};
