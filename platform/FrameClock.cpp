#include "FrameClock.h"

#include <algorithm>

TTimerFrameClock::TTimerFrameClock(std::function<TTime()> now) : Now(std::move(now)) {
  Timer.setTimerType(Qt::PreciseTimer);
  Timer.setSingleShot(true);
  QObject::connect(&Timer, &QTimer::timeout, [this] { Fire(); });
}

void TTimerFrameClock::Start(int framesPerSecond, TTick tick) {
  Tick = std::move(tick);
  Interval = std::chrono::milliseconds(1000 / std::clamp(framesPerSecond, 1, 1000));
  Running = true;
  Due = Now() + Interval;
  Aim();
}

void TTimerFrameClock::Stop() {
  Running = false;
  Timer.stop();
}

void TTimerFrameClock::Hasten() {
  if (!Running) return;
  const TTime hastened = HastenedDue(Due, Now(), Interval);
  if (hastened == Due) return;
  Due = hastened;
  Aim();
}

void TTimerFrameClock::Fire() {
  const int ran = std::max(1, Tick(MostFramesPerTick));
  // A tick may have stopped or restarted the clock.
  if (!Running || Timer.isActive()) return;
  Due += ran * Interval;
  Aim();
}

void TTimerFrameClock::Aim() {
  // Late frames are not made up in a burst: the next one is due at once.
  const TTime now = Now();
  Due = std::max(Due, now);
  Timer.start(std::chrono::ceil<std::chrono::milliseconds>(Due - now));
}
