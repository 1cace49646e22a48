/*
 * Signal sets a flag under the mutex and wakes every waiter; a wait takes the first set flag in
 * enum order.
 */
#include "MusicEvents.h"

void TMusicEvents::Signal(Event event) {
  if (event < 0 || event >= Count) return;
  {
    const std::lock_guard lock(Mutex);
    Signalled[event] = true;
  }
  Changed.notify_all();
}

TMusicEvents::Event TMusicEvents::WaitAny(std::chrono::milliseconds timeout) {
  std::unique_lock lock(Mutex);
  // The predicate absorbs spurious wakeups and returns at once when a flag is already set.
  Changed.wait_for(lock, timeout, [this] {
    for (bool signalled : Signalled)
      if (signalled) return true;
    return false;
  });
  return Take();
}

TMusicEvents::Event TMusicEvents::Take() {
  for (int e = 0; e < Count; ++e) {
    if (!Signalled[e]) continue;
    if (e != QuitEvent) Signalled[e] = false;
    return static_cast<Event>(e);
  }
  return Timeout;
}
