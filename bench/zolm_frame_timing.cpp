// Zolm's frames against the clock, through the real timer clock, the real
// player and the real movie in a shown window of 1024 x 768:
// - a click during the idle sparkle, to the start of the frame that fires;
// - a scripted shot that makes three and cuts a ball loose: each frame's
//   start against its due time, and the length of the pauses after each wave.
// Usage: zolm_frame_timing [CLICKS] (at least 1, default 50; QT_QPA_PLATFORM=offscreen, or under X);
// a Release build gives the meaningful figures.

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "FrameClock.h"
#include "Median.h"
#include "ShockwaveFlash.h"
#include "ZolmMovie.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

constexpr QSize Window(1024, 768);

[[noreturn]] void Fail(const char* why) {
  std::fprintf(stderr, "zolm_frame_timing: %s\n", why);
  std::exit(1);
}

// The timer clock, writing down each frame's due time as the clock reckons
// it: a tick's frames are due one interval apart from the tick's own due
// time, late frames are not made up, and input pulls the next one in.
class DueClock : public TTimerFrameClock {
 public:
  void Start(int framesPerSecond, TTick tick) override {
    Interval = std::chrono::milliseconds(1000 / framesPerSecond);
    Due = Clock::now() + Interval;
    TTimerFrameClock::Start(framesPerSecond, [this, tick = std::move(tick)](int most) {
      FrameInTick = 0;
      const int ran = tick(most);
      Due = std::max(Due + std::max(1, ran) * Interval, Clock::now());
      return ran;
    });
  }
  void Hasten() override {
    const auto soonest = Clock::now() + Interval;
    while (Due > soonest) Due -= Interval;
    TTimerFrameClock::Hasten();
  }
  // The due time of the frame about to run.
  Clock::time_point NextFrameDue() { return Due + FrameInTick++ * Interval; }

 private:
  std::chrono::milliseconds Interval{10};
  Clock::time_point Due;
  int FrameInTick = 0;
};

struct FrameRecord {
  Clock::time_point Start, Due;
  bool Waiting;  // the movie waited for the player when the frame began
  int State, Pause, MPS;
};

class TimedMovie : public TZolmMovie {
 public:
  TimedMovie(std::uint32_t seed, DueClock& clock) : TZolmMovie(seed), FrameClock(clock) {}
  void AdvanceFrame() override {
    const zolm::Root& root = Root();
    Frames.push_back({Clock::now(), FrameClock.NextFrameDue(), WaitsForPlayer(), root.vCC, root.vPause, root.vMPS});
    TZolmMovie::AdvanceFrame();
  }
  std::vector<FrameRecord> Frames;

 private:
  DueClock& FrameClock;
};

// Runs the event loop until done() or the time is up; false when it is up.
template <typename Done>
bool RunUntil(Done done, std::chrono::milliseconds most = std::chrono::seconds(30)) {
  const auto end = Clock::now() + most;
  QTimer deadline;
  deadline.start(most);
  while (!done()) {
    if (Clock::now() >= end) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

// The game in a shown player that answers command 10 as the host does.
struct Game {
  Game(std::uint32_t seed, std::map<std::string, std::string> saved) : Saved(std::move(saved)) {
    auto clock = std::make_unique<DueClock>();
    auto movie = std::make_unique<TimedMovie>(seed, *clock);
    Movie = movie.get();
    Player = std::make_unique<TShockwaveFlash>(nullptr, std::move(clock));
    Player->SetMovie(std::move(movie));
    Player->resize(Window);
    Player->OnFSCommand = [this](const std::string& command, const std::string&) {
      if (command != "10") return;
      for (const auto& [name, value] : Saved) Player->SetVariable(name, value);
      Player->TCallLabel("_root", "LStart");
      Started = true;
    };
    Player->show();
    Player->Play();
    if (!RunUntil([&] { return Started && Movie->WaitsForPlayer(); })) Fail("no start");
  }

  zolm::Root& Root() { return Movie->Root(); }

  // What the dialogs' OK does at the end of a game.
  void NewGameWhenOver() {
    if (!Root().vGameEnded && !Root().vDialog) return;
    for (const char* dialog : {"wgo", "wen"})
      if (const TClipRef clip = Movie->Stage().Find(dialog)) clip->RemoveMovieClip();
    Root().vDialog = false;
    Movie->Game().Start(true);
  }

  void Send(QEvent::Type type, QPointF stage) {
    const QPointF at = stage * (Window.width() / 800.0);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, at, Player->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(Player.get(), &event);
  }

  std::map<std::string, std::string> Saved;
  TimedMovie* Movie;
  std::unique_ptr<TShockwaveFlash> Player;
  bool Started = false;
};

// Clicks at random moments of the wait, each after the pointer has rested on
// its aim for a while. Only clicks while the sparkle plays count: a sparkle
// cut short by a shot holds it until the next removal, and the player sleeps.
void ClickToAnswer(int clicks) {
  Game game(2024, {{"vBAnim", "true"}});
  std::mt19937 random(7);
  std::vector<double> latencies;
  int asleep = 0;
  for (int shot = 0; static_cast<int>(latencies.size()) < clicks; ++shot) {
    game.NewGameWhenOver();
    const QPointF aim(80 + (shot * 97) % 460, 300);
    game.Send(QEvent::MouseMove, aim);
    const int rest = std::uniform_int_distribution<int>(300, 900)(random);
    Clock::time_point clicked;
    bool sparkling = false;
    QTimer::singleShot(std::chrono::milliseconds(rest), Qt::PreciseTimer, [&] {
      sparkling = !game.Movie->Idle();
      clicked = Clock::now();
      game.Send(QEvent::MouseButtonPress, aim);
      game.Send(QEvent::MouseButtonRelease, aim);
    });
    const std::size_t before = game.Movie->Frames.size();
    const auto fired = [&] {
      const auto& frames = game.Movie->Frames;
      return std::find_if(frames.begin() + before, frames.end(),
                          [](const FrameRecord& f) { return f.State == zolm::cmBMCalc; });
    };
    if (!RunUntil([&] { return fired() != game.Movie->Frames.end(); })) Fail("no shot");
    if (sparkling)
      latencies.push_back(Ms(fired()->Start - clicked));
    else
      ++asleep;
    if (!RunUntil([&] { return game.Movie->WaitsForPlayer() || game.Root().vGameEnded; }))
      Fail("no end of shot");
  }
  std::printf("click to answer, %d clicks during the sparkle: median %.2f ms, max %.2f ms (%d more while it had stopped)\n",
              clicks, Median(latencies), *std::max_element(latencies.begin(), latencies.end()), asleep);
}

// One shot that makes three in row 1 and cuts off the ball hanging below.
void ScriptedShot(int run) {
  std::string board(zolm::cCells, '0');
  board[zolm::CellIndex(1, 8)] = board[zolm::CellIndex(1, 10)] = '1';
  board[zolm::CellIndex(2, 10)] = '3';
  Game game(2, {{"vZolm", board}, {"vBAnim", "true"}});
  if (game.Root().vBCurCol != 1) Fail("the launcher's ball is not of colour 1");
  const QPointF aim(296, 300);
  game.Send(QEvent::MouseMove, aim);
  const std::size_t first = game.Movie->Frames.size();
  game.Send(QEvent::MouseButtonPress, aim);
  game.Send(QEvent::MouseButtonRelease, aim);
  if (!RunUntil([&] { return game.Root().vGameEnded; })) Fail("the shot did not end the game");
  // A few frames of the game-over wait.
  const std::size_t ended = game.Movie->Frames.size();
  RunUntil([&] { return game.Movie->Frames.size() > ended + 20; });

  const std::vector<FrameRecord> frames(game.Movie->Frames.begin() + first, game.Movie->Frames.end());
  double soonest = 1e9, latest = -1e9, soonestWaiting = 0;
  int outside = 0;
  std::vector<double> pauses;
  // A pause's frames count vPause down; it begins when its first frame is
  // due and ends when the next frame acts again.
  const auto paused = [&](std::size_t k) { return frames[k].Pause > 0 && frames[k].MPS <= 0; };
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const double late = Ms(frames[i].Start - frames[i].Due);
    if (frames[i].Waiting) {
      soonestWaiting = std::min(soonestWaiting, late);
      continue;
    }
    ++outside;
    soonest = std::min(soonest, late);
    latest = std::max(latest, late);
    if (paused(i) && (i == 0 || !paused(i - 1))) {
      std::size_t end = i;
      while (end < frames.size() && paused(end)) ++end;
      if (end < frames.size()) pauses.push_back(Ms(frames[end].Start - frames[i].Due));
    }
  }
  std::printf("scripted shot %d: %d frames outside the wait, start - due from %+.2f to %+.2f ms; wave pauses", run,
              outside, soonest, latest);
  for (const double pause : pauses) std::printf(" %.1f", pause);
  std::printf(" ms; in the wait, start - due down to %+.2f ms\n", soonestWaiting);
}

}  // namespace

int main(int argc, char** argv) {
  const int clicks = argc > 1 ? std::atoi(argv[1]) : 50;
  if (clicks < 1) {
    std::fprintf(stderr, "usage: zolm_frame_timing [CLICKS] (at least 1; default 50)\n");
    return 2;
  }
  QApplication app(argc, argv);
  for (int run = 1; run <= 5; ++run) ScriptedShot(run);
  ClickToAnswer(clicks);
  return 0;
}
