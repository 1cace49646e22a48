#pragma once

#include <functional>

#include "FrameClock.h"

// A frame clock that ticks only when the test says so.
class ManualFrameClock : public TFrameClock {
 public:
  void Start(int framesPerSecond, std::function<void()> tick) override {
    FramesPerSecond = framesPerSecond;
    Tick = std::move(tick);
    Running = true;
  }
  void Stop() override { Running = false; }

  void Step(int frames = 1) {
    for (int i = 0; i < frames && Running; ++i) Tick();
  }

  int FramesPerSecond = 0;
  bool Running = false;

 private:
  std::function<void()> Tick;
};
