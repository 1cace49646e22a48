#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "FrameClock.h"

// A frame clock that ticks only when the test says so.
class ManualFrameClock : public TFrameClock {
 public:
  void Start(int framesPerSecond, TTick tick) override {
    FramesPerSecond = framesPerSecond;
    Tick = std::move(tick);
    Running = true;
  }
  void Stop() override { Running = false; }

  // Runs the given number of frames, however the player groups them into
  // ticks, as many at most in one as the timer clock allows.
  void Step(int frames = 1) {
    for (int i = 0; i < frames && Running;) {
      const int ran = Tick(std::min(frames - i, TTimerFrameClock::MostFramesPerTick));
      Ticks.push_back(ran);
      i += ran;
    }
  }

  int FramesPerSecond = 0;
  bool Running = false;
  std::vector<int> Ticks;  // the frames of each tick

 private:
  TTick Tick;
};
