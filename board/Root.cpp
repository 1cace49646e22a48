/*
 * Holds what every board geometry shares: construction with cleared state and an owned background
 * bitmap, starting a game, drawing random kinds, the timed pause after a highlight, event
 * delivery, and the common tail of moves and landings. Each geometry overrides the virtual
 * operations, whose base versions do nothing and report 0. Every random draw first reseeds the
 * shared generator from the tick count, and LandPiece hands over to the geometry's ClearLines once
 * the piece is in the grid.
 */
#include "Root.h"

#include <thread>

#include "Clock.h"
#include "GridLines.h"
#include "KeyState.h"
#include "Random.h"

namespace {
constexpr std::uint32_t LinePauseTicks = 200;
constexpr std::uint32_t SeedRange = 32000;

bool F12Down() { return (platform::GetAsyncKeyState(platform::VK_F12) & 0x8000) != 0; }
}  // namespace

DroplaRoot::DroplaRoot(TCanvas* targetCanvas, int originX, int originY, int columns, int rows,
                       int cellsPerPiece, TPicture* fill, TPicture* empty, TPicture* del)
    : TargetCanvas(targetCanvas),
      Score(0),
      Busy(false),
      Lines(0),
      PieceX(0),
      PieceY(0),
      Kind(0),
      NextKind(0),
      KindCount(0),
      CellsPerPiece(cellsPerPiece),
      PieceDX{},
      PieceDY{},
      Cells{},
      Marks{},
      Dirty{},
      Columns(columns),
      Rows(rows),
      DiagonalShift(false),
      DrawingEnabled(true),
      OriginX(originX),
      OriginY(originY),
      FillGraphic(fill),
      EmptyGraphic(empty),
      DelGraphic(del),
      Background(new TBitmap) {}

DroplaRoot::~DroplaRoot() { delete Background; }

void DroplaRoot::NewGame() {
  Lines = 0;
  Score = 0;
  // Busy makes the moves return 0 while the first piece is made and the grid cleared; the first
  // kind is below 4.
  Busy = true;
  ReseedFromTickCount();
  NewPiece(platform::RandomNext() % 4);
  ClearBoard();
  Busy = false;
  Show();
  Notify(beRepaint, DirtyArg());
  Notify(beNewGame, DirtyArg());
}

void DroplaRoot::NewPiece(int) {}
int DroplaRoot::ShiftX(int) { return 0; }
int DroplaRoot::ShiftY(int) { return 0; }
int DroplaRoot::Rotate(int) { return 0; }
int DroplaRoot::ClearLines() { return 0; }
int DroplaRoot::FloodFill(int, int, int) { return 0; }

int DroplaRoot::RandomKind(int n, int dflt, int avoid) {
  // No kinds to choose from: the favoured one is the only sensible answer
  // (and the modulo below would divide by zero).
  if (n <= 0) return dflt;
  ReseedFromTickCount();
  // Twice the largest count does not fit an int.
  const long long choices = 2LL * n;
  // With n = 3, r runs from 0 to 6: values 0 to 5 give kinds 0, 1, 2, 0, 1, 2, and 6 gives dflt,
  // so dflt gets one extra chance in seven.
  const long long r = platform::RandomNext() % (choices + 1);
  int kind = r < choices ? static_cast<int>(r % n) : dflt;
  // Up to ten redraws, without the dflt bias, try to move off avoid; the result can still equal
  // it.
  for (int redraw = 0; redraw < 10 && kind == avoid; ++redraw) kind = platform::RandomNext() % n;
  return kind;
}

void DroplaRoot::ClearBoard() {
  for (int column = 0; column < Columns; ++column)
    for (int row = 0; row < Rows; ++row) Cells[column][row] = 0;
  PaintBoard();
}

// Blocks the user-interface thread on purpose: nothing else may run while a
// line is shown, and window messages are not processed.
void DroplaRoot::LinePause(std::uint32_t startTick) {
  // Holding F12 stretches the pause until the key is released; otherwise it lasts LinePauseTicks
  // from startTick, and the unsigned subtraction stays right across a tick-count wrap.
  if (F12Down()) {
    while (F12Down()) std::this_thread::yield();
    return;
  }
  while (platform::GetTickCount() - startTick < LinePauseTicks) std::this_thread::yield();
}

void DroplaRoot::Notify(BoardEvent event, std::intptr_t arg) {
  if (OnBoardEvent) OnBoardEvent(this, event, arg);
}

void DroplaRoot::MovePiece(BoardEvent event, std::intptr_t arg, int x, int y, const int* offsetsX,
                           const int* offsetsY) {
  Notify(event, arg);
  Hide();
  // Position and offsets change only between Hide and Show.
  PieceX = x;
  PieceY = y;
  if (offsetsX && offsetsY)
    for (int i = 0; i < CellsPerPiece; ++i) {
      PieceDX[i] = offsetsX[i];
      PieceDY[i] = offsetsY[i];
    }
  Show();
  Notify(beRepaint, DirtyArg());
}

void DroplaRoot::LandPiece() {
  for (int i = 0; i < CellsPerPiece; ++i) {
    const int column = PieceX + PieceDX[i];
    const int row = PieceY + PieceDY[i];
    if (column >= 0 && column < Columns && row >= 0 && row < Rows) Cells[column][row] = 1;
  }
  const int lines = ClearLines();
  if (lines > 0) Notify(beLinesCleared, lines);
}

void DroplaRoot::EndGame() {
  // Busy stays set until NewGame or PlaceFirstPiece clears it, so every move returns 0 meanwhile.
  Busy = true;
  Notify(beGameOver, 0);
}

bool DroplaRoot::EndGameIfTopRowFilled() {
  if (!grid::TopRowFilled(Cells, Columns)) return false;
  EndGame();
  return true;
}

void DroplaRoot::ReseedFromTickCount() { platform::RandomSeed(platform::GetTickCount() % SeedRange); }

void DroplaRoot::PlaceFirstPiece(int kindRange, bool diagonalShift) {
  ReseedFromTickCount();
  // kindRange must be positive; the hexagonal and triangular NewPiece then draw a fresh NextKind
  // of their own.
  NextKind = platform::RandomNext() % kindRange;
  NewPiece(NextKind);
  Lines = 0;
  Score = 0;
  Busy = false;
  Dirty = TRect{};
  DiagonalShift = diagonalShift;
}
