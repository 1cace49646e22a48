#include <gtest/gtest.h>

#include <chrono>

#include "FrameClock.h"

namespace {

using namespace std::chrono_literals;
using TTime = TTimerFrameClock::TTime;

// The timer clock on a time of the test's own, at 100 frames a second: input
// that comes while the next frame is a given time away brings that frame
// within one interval, moved back by whole frames so that it keeps the beat;
// a frame no more than one interval away keeps its time.
TEST(FrameClockTest, HastenBringsTheNextFrameWithinOneIntervalOnItsBeat) {
  struct Case {
    std::chrono::nanoseconds Away;    // from the input to the next frame
    std::chrono::nanoseconds Hasten;  // by how much that frame comes sooner
  };
  const Case cases[] = {
      {4ms, 0ms},       {10ms, 0ms},  {10ms + 1ns, 10ms}, {13ms, 10ms},
      {20ms, 10ms},     {35ms, 30ms}, {50ms, 40ms},       {57'500us, 50ms},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.Away.count() << " ns away");
    TTime now = TTime(1h);
    TTimerFrameClock clock([&] { return now; });
    clock.Start(100, [](int) { return 1; });
    const TTime due = clock.NextDue();
    ASSERT_EQ(due, now + 10ms);
    now = due - k.Away;
    clock.Hasten();
    EXPECT_EQ(due - clock.NextDue(), k.Hasten);
  }
}

TEST(FrameClockTest, AStoppedClockIsNotHastened) {
  TTime now = TTime(1h);
  TTimerFrameClock clock([&] { return now; });
  clock.Start(100, [](int) { return 1; });
  const TTime due = clock.NextDue();
  clock.Stop();
  now = due - 50ms;
  clock.Hasten();
  EXPECT_EQ(clock.NextDue() - due, 0ns);
}

}  // namespace
