/*
 * Drives OnTimer from a precise QTimer; every setter funnels through Restart, so the count begins
 * anew.
 */
#include "Timer.h"

namespace platform {

TTimer::TTimer(QObject* parent) : QObject(parent) {
  Clock.setTimerType(Qt::PreciseTimer);
  connect(&Clock, &QTimer::timeout, this, [this] {
    if (OnTimer) OnTimer(this);
  });
  Restart();
}

void TTimer::SetInterval(int milliseconds) {
  Period = milliseconds;
  Restart();
}

void TTimer::SetEnabled(bool enabled) {
  On = enabled;
  Restart();
}

void TTimer::Restart() {
  Clock.stop();
  // A zero or negative period leaves it stopped.
  if (On && Period > 0) Clock.start(Period);
}

}  // namespace platform
