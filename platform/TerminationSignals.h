#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace platform {

// Ends the program when the system asks it to (SIGTERM, SIGINT, SIGHUP: a
// logout, a shutdown, kill, Ctrl+C) the way a window close ends it: every
// window is closed and every event loop, nested ones too, is left, so the
// program returns from its main loop and tears down as usual. The handler
// only writes to a pipe that the event loop watches; all the rest runs there.
// One object per program; the default handling returns when it is destroyed.
class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  // beforeClose runs first on the event loop, for what the program's own
  // close must skip or add (such as a question that nobody would answer).
  explicit TerminationSignals(std::function<void()> beforeClose = {}, QObject* parent = nullptr);
  ~TerminationSignals() override;

 private:
  void Received();

  std::function<void()> BeforeClose;
  QSocketNotifier* Notifier = nullptr;
};

}  // namespace platform
