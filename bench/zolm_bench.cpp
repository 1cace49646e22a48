// Cost of one frame of Zolm's game, its logic and the painting of what it
// changed, at the largest window size (1024 x 768): during a flight, and while
// the game waits for a shot.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "ZolmMovie.h"

namespace {

constexpr QSize Window(1024, 768);

// A started game, painted once whole; the idle sparkle off unless asked for.
struct BenchGame {
  explicit BenchGame(bool sparkle = false) : Image(Window, QImage::Format_ARGB32_Premultiplied) {
    Movie.SetVariable("vBAnim", sparkle ? "true" : "false");
    for (int frame = 0; frame < 40; ++frame) Movie.AdvanceFrame();
    Movie.RunLabel("_root", "LStart");
    Movie.AdvanceFrame();
    Frame();
  }

  // One frame: the logic, then a repaint of what changed, as the player does.
  void Frame() {
    Movie.AdvanceFrame();
    const QRegion changed = Movie.TakeChangedRegion();
    if (changed.isEmpty()) return;
    QPainter painter(&Image);
    const QTransform stage = QTransform::fromScale(Window.width() / 800.0, Window.height() / 600.0);
    QRegion area;
    for (const QRect& rect : changed) area |= stage.mapRect(QRectF(rect)).toAlignedRect().adjusted(-1, -1, 1, 1);
    painter.setClipRegion(area);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(stage);
    Movie.Paint(painter);
  }

  // What the game-over dialog's OK does.
  void NewGame() {
    if (const TClipRef dialog = Movie.Stage().Find("wgo")) dialog->RemoveMovieClip();
    Movie.Root().vDialog = false;
    Movie.Game().Start(true);
  }

  // Fires from the launcher towards a point of the field and steps until the
  // ball flies.
  void Fire(int shot) {
    while (Movie.Root().vCC != zolm::cmNothing) {
      if (Movie.Root().vGameEnded) NewGame();
      Frame();
    }
    const QPointF aim(80 + (shot * 97) % 460, 300);
    Movie.MouseMove(aim);
    Movie.MouseDown(aim);
    Movie.MouseUp(aim);
    while (Movie.Root().vCC != zolm::cmBM && Movie.Root().vCC != zolm::cmNothing) Frame();
  }

  TZolmMovie Movie{2024};
  QImage Image;
};

void BM_FlightFrame(benchmark::State& state) {
  BenchGame game;
  int shot = 0;
  game.Fire(shot++);
  for (auto _ : state) {
    if (game.Movie.Root().vCC != zolm::cmBM) {
      state.PauseTiming();
      game.Fire(shot++);
      state.ResumeTiming();
    }
    game.Frame();
  }
}
BENCHMARK(BM_FlightFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void BM_WaitingFrame(benchmark::State& state) {
  BenchGame game;
  for (auto _ : state) game.Frame();
}
BENCHMARK(BM_WaitingFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// Waiting for a shot with the idle sparkle on: one ball at a time plays it.
void BM_SparkleFrame(benchmark::State& state) {
  BenchGame game(true);
  for (auto _ : state) game.Frame();
}
BENCHMARK(BM_SparkleFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The whole stage at once: what the first paint and a resize cost.
void BM_WholeStagePaint(benchmark::State& state) {
  BenchGame game;
  for (auto _ : state) {
    QPainter painter(&game.Image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(QTransform::fromScale(Window.width() / 800.0, Window.height() / 600.0));
    game.Movie.Paint(painter);
  }
}
BENCHMARK(BM_WholeStagePaint)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) {
  // Fonts need a GUI application; no window is shown.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
