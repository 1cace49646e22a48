/*
 * Supplies a 32-bit millisecond tick count from the steady clock, or from a test source, and an
 * event-pumping wait on it.
 */
#include "Clock.h"

#include <QCoreApplication>
#include <QTimer>
#include <chrono>

namespace platform {
namespace {
std::function<std::uint32_t()>& Source() {
  static std::function<std::uint32_t()> source;
  return source;
}
}  // namespace

std::uint32_t GetTickCount() {
  if (auto& source = Source()) return source();
  using namespace std::chrono;
  return static_cast<std::uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void SetTickCountSource(std::function<std::uint32_t()> source) { Source() = std::move(source); }

bool ProcessEventsUntil(std::uint32_t start, std::uint32_t ticks, const std::function<bool()>& stop) {
  // The timer's own event wakes the wait when the time has come.
  QTimer due;
  due.setSingleShot(true);
  due.setTimerType(Qt::PreciseTimer);
  for (;;) {
    // Unsigned subtraction survives a wrap: start 0xFFFFFFF0 and now 0x10 give an elapsed count of
    // 0x20, that is 32.
    const std::uint32_t elapsed = GetTickCount() - start;
    if (elapsed >= ticks) return true;
    // A replaced clock only runs pending events, so tests never block; on the real clock the
    // single-shot timer for the time left ends the WaitForMoreEvents sleep by then.
    if (Source()) {
      QCoreApplication::processEvents();
    } else {
      due.start(std::chrono::milliseconds(ticks - elapsed));
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (stop()) return false;
  }
}

}  // namespace platform
