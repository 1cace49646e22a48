#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "FrameClock.h"

// A frame clock that ticks only when the test says so. Its time stands at the
// last tick and moves on to each tick's due time.
class ManualFrameClock : public TFrameClock {
 public:
  void Start(int framesPerSecond, TTick tick) override {
    FramesPerSecond = framesPerSecond;
    Interval = std::chrono::milliseconds(1000 / framesPerSecond);
    Tick = std::move(tick);
    Running = true;
    Due = Now + Interval;
  }
  void Stop() override { Running = false; }
  void Hasten() override {
    if (Running) Due = HastenedDue(Due, Now, Interval);
  }

  // Runs the given number of frames, however the player groups them into
  // ticks, as many at most in one as the timer clock allows.
  void Step(int frames = 1) {
    for (int i = 0; i < frames && Running;) i += TickOnce(std::min(frames - i, TTimerFrameClock::MostFramesPerTick));
  }
  // One tick at its due time, of at most `most` frames; the frames it ran.
  int TickOnce(int most = TTimerFrameClock::MostFramesPerTick) {
    Now = Due;
    const int ran = Tick(most);
    Ticks.push_back(ran);
    Due = Now + ran * Interval;
    return ran;
  }

  int FramesPerSecond = 0;
  bool Running = false;
  std::vector<int> Ticks;  // the frames of each tick
  std::chrono::milliseconds Interval{10};
  std::chrono::milliseconds Now{0};
  std::chrono::milliseconds Due{0};  // of the next tick

 private:
  TTick Tick;
};
