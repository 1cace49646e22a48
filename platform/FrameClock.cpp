#include "FrameClock.h"

#include <algorithm>

TTimerFrameClock::TTimerFrameClock() {
  Timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&Timer, &QTimer::timeout, [this] { Tick(); });
}

void TTimerFrameClock::Start(int framesPerSecond, std::function<void()> tick) {
  Tick = std::move(tick);
  Timer.start(1000 / std::clamp(framesPerSecond, 1, 1000));
}

void TTimerFrameClock::Stop() { Timer.stop(); }
