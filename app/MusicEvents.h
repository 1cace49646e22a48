#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// The five events that steer the background music. Quit stays set once
// signalled; the others reset when a wait takes them, so repeated signals
// collapse into one.
class TMusicEvents {
 public:
  // In the order a wait takes them when several are signalled.
  enum Event { QuitEvent, PlayEvent, StopEvent, ResumeEvent, PauseEvent, Timeout };

  void Signal(Event event);
  // The first signalled event in the order above, or Timeout.
  Event WaitAny(std::chrono::milliseconds timeout);

 private:
  static constexpr int Count = Timeout;

  // The first signalled event, taken unless it is the quit event; Timeout when none.
  Event Take();

  std::mutex Mutex;
  std::condition_variable Changed;
  bool Signalled[Count] = {};
};
