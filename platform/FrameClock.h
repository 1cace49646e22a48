#pragma once

#include <QTimer>
#include <functional>

// What moves a movie on, one frame per tick. The player owns one; tests hand it
// a clock that they step themselves.
class TFrameClock {
 public:
  virtual ~TFrameClock() = default;
  // Calls tick framesPerSecond times a second until Stop; a second Start
  // replaces the first.
  virtual void Start(int framesPerSecond, std::function<void()> tick) = 0;
  virtual void Stop() = 0;
};

// Ticks from a precise timer on the UI thread.
class TTimerFrameClock : public TFrameClock {
 public:
  TTimerFrameClock();
  void Start(int framesPerSecond, std::function<void()> tick) override;
  void Stop() override;

 private:
  QTimer Timer;
  std::function<void()> Tick;
};
