#pragma once

#include <QTimer>
#include <chrono>
#include <functional>

// What moves a movie on. Each tick may run up to `most` frames and says how
// many it ran; the clock then waits for the frame after the last one, so that
// frames keep their rate however they are grouped. The player owns one; tests
// hand it a clock that they step themselves.
class TFrameClock {
 public:
  using TTick = std::function<int(int most)>;
  virtual ~TFrameClock() = default;
  // Runs frames at framesPerSecond until Stop; a second Start replaces the
  // first.
  virtual void Start(int framesPerSecond, TTick tick) = 0;
  virtual void Stop() = 0;
  // Input came: the next frame is due at most one interval from now, so that
  // it answers at once, however far the last tick ran ahead; a frame due
  // sooner keeps its time.
  virtual void Hasten() = 0;
};

// The rule of Hasten: a frame due later than one interval from now moves
// back by whole intervals, so that it keeps the beat of the frames before it
// and comes within one interval; a frame due sooner keeps its time.
template <class TTime, class TInterval>
TTime HastenedDue(TTime due, TTime now, TInterval interval) {
  const TTime soonest = now + interval;
  if (due <= soonest) return due;
  const auto ahead = due - soonest;
  const auto frames = (ahead + interval - decltype(ahead){1}) / interval;
  return due - frames * interval;
}

// Ticks from a precise single-shot timer on the UI thread, aimed at each
// frame's due time.
class TTimerFrameClock : public TFrameClock {
 public:
  using TTime = std::chrono::steady_clock::time_point;
  // The most frames one tick may run.
  static constexpr int MostFramesPerTick = 5;

  // now tells the time; tests hand in one of their own.
  explicit TTimerFrameClock(std::function<TTime()> now = [] { return std::chrono::steady_clock::now(); });
  void Start(int framesPerSecond, TTick tick) override;
  void Stop() override;
  void Hasten() override;
  // When the next tick is due.
  TTime NextDue() const { return Due; }

 private:
  void Fire();
  void Aim();

  std::function<TTime()> Now;
  QTimer Timer;
  TTick Tick;
  bool Running = false;
  std::chrono::milliseconds Interval{10};
  TTime Due;
};
