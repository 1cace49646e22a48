#pragma once

// Helpers shared by the board suites: an event recorder, synthetic cell
// pictures, a clock that advances on every read and a scripted F12 key.

#include <QImage>
#include <QRect>
#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "Clock.h"
#include "Graphics.h"
#include "KeyState.h"
#include "Root.h"

// Event codes print as numbers in failure messages, not as characters.
inline void PrintTo(BoardEvent event, std::ostream* os) { *os << static_cast<int>(event); }

namespace boardtest {

struct RecordedEvent {
  BoardEvent event;
  std::intptr_t arg;
  friend bool operator==(const RecordedEvent&, const RecordedEvent&) = default;
  friend void PrintTo(const RecordedEvent& e, std::ostream* os) {
    *os << "{" << static_cast<int>(e.event) << ", " << e.arg << "}";
  }
};

// Installs itself as the board's OnBoardEvent and keeps every event in order.
// Then (optional) runs after each recorded event, e.g. to move the board from
// inside a callback.
class EventRecorder {
 public:
  explicit EventRecorder(DroplaRoot& board) : Board(board) {
    Board.OnBoardEvent = [this](DroplaRoot* sender, BoardEvent event, std::intptr_t arg) {
      Senders.push_back(sender);
      Events.push_back({event, arg});
      if (Then) Then(event, arg);
    };
  }
  ~EventRecorder() { Board.OnBoardEvent = nullptr; }
  EventRecorder(const EventRecorder&) = delete;
  EventRecorder& operator=(const EventRecorder&) = delete;

  std::vector<BoardEvent> Codes() const {
    std::vector<BoardEvent> codes;
    for (const auto& e : Events) codes.push_back(e.event);
    return codes;
  }
  std::intptr_t DirtyAddress() const { return reinterpret_cast<std::intptr_t>(&Board.Dirty); }
  void Clear() {
    Events.clear();
    Senders.clear();
  }

  std::vector<RecordedEvent> Events;
  std::vector<DroplaRoot*> Senders;
  std::function<void(BoardEvent, std::intptr_t)> Then;

 private:
  DroplaRoot& Board;
};

// A cell picture of the given size in one opaque colour; pixels inside
// `transparent` (picture coordinates) are fully transparent.
inline TPicture MakePicture(int width, int height, QRgb colour, QRect transparent = {}) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(colour | 0xFF000000u);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (transparent.contains(x, y)) image.setPixel(x, y, 0);
  return TPicture(image);
}

// An off-screen target of the given size filled with one colour.
inline void FillBitmap(TBitmap& bitmap, int width, int height, QRgb colour) {
  bitmap.SetSize(width, height);
  bitmap.Image().fill(colour | 0xFF000000u);
}

// The pixel as RGB without alpha, for comparing with the colours above.
inline QRgb PixelAt(const TBitmap& bitmap, int x, int y) {
  return bitmap.Image().pixel(x, y) & 0x00FFFFFFu;
}

// Replaces the tick count while alive: every read returns Now and then adds
// Step, so waits on the tick count end without touching the wall clock.
class TestClock {
 public:
  explicit TestClock(std::uint32_t start = 1000, std::uint32_t step = 1) : Now(start), Step(step) {
    platform::SetTickCountSource([this] {
      ++Reads;
      const std::uint32_t now = Now;
      Now += Step;
      return now;
    });
  }
  ~TestClock() { platform::SetTickCountSource(nullptr); }
  TestClock(const TestClock&) = delete;
  TestClock& operator=(const TestClock&) = delete;

  std::uint32_t Now;
  std::uint32_t Step;
  long Reads = 0;
};

// Replaces the key state while alive: F12 reads as held for the next
// `heldPolls` polls of it, then as released. Every other key reads as up.
// OnPoll (optional) runs at every poll of F12, e.g. to look at the canvas
// while a wait is in progress.
class F12Held {
 public:
  explicit F12Held(int heldPolls) : Remaining(heldPolls) {
    platform::SetKeyStateSource([this](int key) -> std::int16_t {
      if (key != platform::VK_F12) return 0;
      ++Polls;
      if (OnPoll) OnPoll();
      if (Remaining <= 0) return 0;
      --Remaining;
      return static_cast<std::int16_t>(0x8000);
    });
  }
  ~F12Held() { platform::SetKeyStateSource(nullptr); }
  F12Held(const F12Held&) = delete;
  F12Held& operator=(const F12Held&) = delete;

  int Remaining;
  int Polls = 0;
  std::function<void()> OnPoll;
};

}  // namespace boardtest
