#include "TerminationSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QThread>
#include <array>
#include <cerrno>
#include <csignal>

#include "LogError.h"

namespace platform {
namespace {

constexpr std::array<int, 3> Signals = {SIGTERM, SIGINT, SIGHUP};

// The pipe's ends; the handler may touch nothing else.
int SignalPipe[2] = {-1, -1};

extern "C" void WriteSignal(int signal) {
  const int saved = errno;
  const auto byte = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(SignalPipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> beforeClose, QObject* parent)
    : QObject(parent), BeforeClose(std::move(beforeClose)) {
  if (::pipe2(SignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    LogError("platform::TerminationSignals", "no pipe for the signals");
    SignalPipe[0] = SignalPipe[1] = -1;
    return;
  }
  Notifier = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, this);
  connect(Notifier, &QSocketNotifier::activated, this, &TerminationSignals::Received);
  struct sigaction action = {};
  action.sa_handler = WriteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : Signals) {
    // A signal that was ignored when the program started (nohup, a background
    // job) stays ignored.
    struct sigaction previous = {};
    if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
    ::sigaction(signal, &action, nullptr);
  }
}

TerminationSignals::~TerminationSignals() {
  if (SignalPipe[0] < 0) return;
  struct sigaction ours = {};
  for (const int signal : Signals)
    if (::sigaction(signal, nullptr, &ours) == 0 && ours.sa_handler == WriteSignal) std::signal(signal, SIG_DFL);
  delete Notifier;
  ::close(SignalPipe[0]);
  ::close(SignalPipe[1]);
  SignalPipe[0] = SignalPipe[1] = -1;
}

void TerminationSignals::Received() {
  unsigned char bytes[16];
  while (::read(SignalPipe[0], bytes, sizeof bytes) > 0) {
  }
  if (BeforeClose) BeforeClose();
  QApplication::closeAllWindows();
  // Every loop ends, also those of dialogs and message boxes that were open
  // and of a window that refused its close: the system's request is no
  // question. Outside every loop (a wait that processes events) the next one
  // ends as soon as it runs.
  if (QThread::currentThread()->loopLevel() > 0)
    QCoreApplication::exit(0);
  else
    QMetaObject::invokeMethod(this, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

}  // namespace platform
