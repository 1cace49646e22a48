#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <string>

// A PulseAudio daemon of this process's own, with one null sink, in a private
// folder and without the system's configuration; it ends by its pid with the
// object, or with this process however it ends (construct it on the main
// thread). A folder that an aborted process left behind goes at the next
// start. Works as root, with or without XDG_RUNTIME_DIR and a locale.
class PulseServer {
 public:
  static constexpr const char* Sink = "quorvana";
  static constexpr int Rate = 44100;  // of the sink and of its monitor, stereo s16

  PulseServer();
  ~PulseServer();
  PulseServer(const PulseServer&) = delete;
  PulseServer& operator=(const PulseServer&) = delete;

  // Empty once the daemon runs; else why it could not start.
  const std::string& Failure() const { return Why; }
  // What a client sets as PULSE_SERVER.
  QString Address() const;
  // The daemon's process id, 0 when it does not run.
  qint64 ProcessId() const { return Daemon.processId(); }
  // Sends this process's SDL audio to the daemon (before SDL opens its audio).
  void UseForSdl() const;

 private:
  static constexpr const char* Prefix = "quorvana-pulse-";

  QTemporaryDir Folder;  // named by Prefix
  int Owner = -1;  // the open lock file that tells a later start the folder is in use
  QProcess Daemon;
  std::string Why;
};
