// Drawing and move costs of the largest board of each geometry, with the heap
// allocations each iteration makes (counter "allocs").

#include <benchmark/benchmark.h>

#include <QImage>
#include <cstring>
#include <memory>

#include "AllocationCounter.h"
#include "Classic.h"
#include "Clock.h"
#include "Hex.h"
#include "Triangle.h"

namespace {

// Like the real cell pictures: opaque inside, a half-transparent rim and
// transparent corners.
TPicture CellArt(int width, int height, QRgb colour) {
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool rim = x == 0 || y == 0 || x == width - 1 || y == height - 1;
      const bool corner = (x < 3 || x >= width - 3) && (y < 3 || y >= height - 3);
      const int alpha = corner ? 0 : rim ? 128 : 255;
      image.setPixel(x, y, (colour & 0xFFFFFFu) | (static_cast<QRgb>(alpha) << 24));
    }
  return TPicture(image);
}

enum class Geometry { Squares, Hexagons, Triangles };

// The largest board of a geometry on an off-screen bitmap with a margin.
struct BenchBoard {
  explicit BenchBoard(Geometry geometry) {
    switch (geometry) {
      case Geometry::Squares:
        Pictures = {CellArt(20, 20, 0x3050C0), CellArt(20, 20, 0x202020),
                    CellArt(20, 20, 0xE0C000)};
        Board = std::make_unique<DroplaClassic>(nullptr, 10, 10, 16, 30, 4, &Pictures[0],
                                                &Pictures[1], &Pictures[2]);
        break;
      case Geometry::Hexagons:
        Pictures = {CellArt(30, 27, 0x3050C0), CellArt(30, 27, 0x202020),
                    CellArt(30, 27, 0xE0C000)};
        Board = std::make_unique<DroplaHex>(nullptr, 10, 10, 13, 45, 4, &Pictures[0], &Pictures[1],
                                            &Pictures[2]);
        break;
      case Geometry::Triangles:
        Pictures = {CellArt(25, 29, 0x3050C0), CellArt(25, 29, 0x3050C0),
                    CellArt(25, 29, 0x202020), CellArt(25, 29, 0x202020),
                    CellArt(25, 29, 0xE0C000), CellArt(25, 29, 0xE0C000)};
        Board = std::make_unique<DroplaTriangle>(nullptr, 10, 10, 13, 39, 4, &Pictures[0],
                                                 &Pictures[1], &Pictures[2], &Pictures[3],
                                                 &Pictures[4], &Pictures[5]);
        break;
    }
    Target.SetSize(Board->BoardWidth() + 20, Board->BoardHeight() + 20);
    Target.Image().fill(0xFF406080u);
    Board->TargetCanvas = Target.Canvas();
    Board->OnBoardEvent = [](DroplaRoot*, BoardEvent, std::intptr_t) {};
    Board->SaveBackground();
  }

  std::vector<TPicture> Pictures;
  TBitmap Target;
  std::unique_ptr<DroplaRoot> Board;
};

void CountAllocations(benchmark::State& state, long before) {
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(Allocations() - before),
                                                benchmark::Counter::kAvgIterations);
}

void PaintBoard(benchmark::State& state, Geometry geometry) {
  BenchBoard bench(geometry);
  DroplaRoot& board = *bench.Board;
  for (int column = 0; column < board.Columns; ++column)
    for (int row = board.Rows / 2; row < board.Rows; ++row)
      board.Cells[column][row] = (column + row) % 3 != 0;
  board.PaintBoard();  // shapes of the clip regions are made once
  const long before = Allocations();
  for (auto _ : state) {
    board.PaintBoard();
    benchmark::DoNotOptimize(board.Dirty);
  }
  CountAllocations(state, before);
}

// One sideways step per iteration (Hide, move, Show and the events), always
// from the same place, alternating right and left.
void Move(benchmark::State& state, Geometry geometry) {
  BenchBoard bench(geometry);
  DroplaRoot& board = *bench.Board;
  board.NewGame();
  for (int step = 0; step < 8; ++step) board.ShiftY(1);
  const int x = board.PieceX;
  const int y = board.PieceY;
  board.ShiftX(1);
  const long before = Allocations();
  int dx = 1;
  for (auto _ : state) {
    board.PieceX = x;
    board.PieceY = y;
    if (board.ShiftX(dx) != dx) {
      state.SkipWithError("the piece could not move");
      break;
    }
    dx = -dx;
  }
  CountAllocations(state, before);
}

// A grid whose bottom four lines lack only the cells of one straight piece,
// which stands where it lands: its next step down is blocked.
struct LandingSetup {
  decltype(DroplaRoot::Cells) Start{};
  int Kind = 0;
  int Y = 0;
  bool Upright = false;  // squares: the straight piece turned upright
};

LandingSetup FourLineLanding(Geometry geometry, const DroplaRoot& board) {
  LandingSetup setup;
  const int rows = board.Rows;
  switch (geometry) {
    case Geometry::Squares:
      // Column 0 stays open for the upright straight piece.
      for (int column = 1; column < board.Columns; ++column)
        for (int row = rows - 4; row < rows; ++row) setup.Start[column][row] = 1;
      setup.Kind = 2;
      setup.Y = rows - 2;
      setup.Upright = true;
      break;
    case Geometry::Hexagons:
      // The four lowest lines of the first family; kind 0 fills their cells
      // of column 0 (rows 38 to 44).
      for (int column = 1; column < board.Columns; ++column)
        for (int row = rows - 1 - column % 2; row >= rows - 8; row -= 2)
          setup.Start[column][row] = 1;
      setup.Kind = 0;
      setup.Y = rows - 3;
      break;
    case Geometry::Triangles:
      // Four bands of two rows at the bottom; kind 1 stands in rows 31 to 34
      // of column 0, on the column's filled cells below it.
      for (int column = 0; column < board.Columns; ++column)
        for (int row = rows - 8; row < rows; ++row) setup.Start[column][row] = 1;
      for (int row = rows - 8; row < rows - 4; ++row) setup.Start[0][row] = 0;
      setup.Kind = 1;
      setup.Y = rows - 7;
      break;
  }
  return setup;
}

// The piece completes the bottom four lines: highlight, removal and the next
// piece, with pauses that end at their first look at the clock.
void LandingWithFourLines(benchmark::State& state, Geometry geometry) {
  platform::SetTickCountSource([] {
    static std::uint32_t now = 0;
    return now += 1000;
  });
  BenchBoard bench(geometry);
  DroplaRoot& board = *bench.Board;
  const LandingSetup setup = FourLineLanding(geometry, board);
  constexpr int uprightDX[] = {0, 0, 0, 0};
  constexpr int uprightDY[] = {0, 1, -1, -2};
  board.PaintBoard();  // shapes of the clip regions are made once
  const long before = Allocations();
  int lines = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(board.Cells, setup.Start, sizeof setup.Start);
    board.NewPiece(setup.Kind);
    if (setup.Upright) {
      std::memcpy(board.PieceDX, uprightDX, sizeof uprightDX);
      std::memcpy(board.PieceDY, uprightDY, sizeof uprightDY);
    }
    board.PieceX = 0;
    board.PieceY = setup.Y;
    const int linesBefore = board.Lines;
    state.ResumeTiming();
    board.ShiftY(1);
    lines = board.Lines - linesBefore;
  }
  CountAllocations(state, before);
  platform::SetTickCountSource(nullptr);
  if (lines != 4) state.SkipWithError("the landing did not clear four lines");
}

BENCHMARK_CAPTURE(PaintBoard, Squares16x30, Geometry::Squares)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PaintBoard, Hexagons13x45, Geometry::Hexagons)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PaintBoard, Triangles13x39, Geometry::Triangles)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Move, Squares16x30, Geometry::Squares)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Move, Hexagons13x45, Geometry::Hexagons)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Move, Triangles13x39, Geometry::Triangles)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LandingWithFourLines, Squares16x30, Geometry::Squares)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LandingWithFourLines, Hexagons13x45, Geometry::Hexagons)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LandingWithFourLines, Triangles13x39, Geometry::Triangles)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
