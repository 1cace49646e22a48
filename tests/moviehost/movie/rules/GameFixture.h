#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "Game.h"
#include "RecordingStage.h"

// A game on a recording stage with a seeded random source, started and then
// laid out as the test needs it.
class GameFixture : public ::testing::Test {
 protected:
  RecordingStage stage;
  zolm::MovieRandom random{20261215};
  zolm::Game game{stage, random};
  zolm::Root& root = game.root;

  void SetUp() override {
    game.Init();
    game.Start(true);
  }

  // Lays out a board from rows of 17 digits, row 1 first; the other rows are
  // empty. The current and next balls take the first colour on the board,
  // and the colour counts follow the board and those two balls.
  void Layout(std::initializer_list<const char*> rows) {
    root.CC.fill(0);
    for (zolm::Cell& cell : root.BB) cell.COL = 0;
    int r = zolm::cFirstRow;
    int first = 0;
    for (const char* row : rows) {
      for (int c = zolm::cFirstColumn; c <= zolm::cLastColumn; ++c) {
        const int colour = row[c - 1] - '0';
        root.BB[zolm::CellIndex(r, c)].COL = colour;
        if (colour > 0) {
          ++root.CC[colour - 1];
          if (first == 0) first = colour;
        }
      }
      ++r;
    }
    root.vBCurCol = root.vBNextCol = first == 0 ? 1 : first;
    if (first > 0) root.CC[first - 1] += 2;
  }

  // The current ball of this colour attaches at (r, c), and the state machine
  // runs on until the next shot can be fired or the game has ended.
  void Shoot(int r, int c, int colour) {
    root.BB[zolm::CellIndex(r, c)].COL = colour;
    root.vBCurCol = colour;
    root.vBBI = zolm::CellIndex(r, c);
    root.vCC = zolm::cmBRemoveCalc;
    RunStates();
  }

  // _MainCore's pause gate around Act, until the state machine waits for a
  // shot or the game is over; the frames it took.
  int RunStates() {
    int frames = 0;
    do {
      ++frames;
      if (root.vPause > 0) {
        --root.vPause;
        continue;
      }
      game.Act();
    } while (root.vCC != zolm::cmNothing && root.vCC != zolm::cmGameOver && frames < 10000);
    return frames;
  }

  int Balls() const {
    int n = 0;
    for (const zolm::Cell& cell : root.BB) n += cell.COL > 0;
    return n;
  }

  int LowestRow() const {
    int lowest = 0;
    for (const zolm::Cell& cell : root.BB)
      if (cell.COL > 0) lowest = std::max(lowest, cell.R);
    return lowest;
  }
};
