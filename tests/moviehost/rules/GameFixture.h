#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Game.h"
#include "RecordingStage.h"

// A game on a recording stage with a seeded random source, started on a
// board that the test lays out.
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
  // empty. The colour counts follow the board, plus the two balls in play.
  void Layout(std::initializer_list<const char*> rows) {
    root.CC.fill(0);
    for (int i = 0; i < zolm::cCells; ++i) root.BB[i].COL = 0;
    int r = zolm::cFirstRow;
    for (const char* row : rows) {
      for (int c = zolm::cFirstColumn; c <= zolm::cLastColumn; ++c) {
        const int colour = row[c - 1] - '0';
        root.BB[zolm::CellIndex(r, c)].COL = colour;
        if (colour > 0) ++root.CC[colour - 1];
      }
      ++r;
    }
    ++root.CC[root.vBCurCol - 1];
    ++root.CC[root.vBNextCol - 1];
  }

  void SetCell(int r, int c, int colour) {
    zolm::Cell& cell = root.BB[zolm::CellIndex(r, c)];
    if (cell.COL > 0) --root.CC[cell.COL - 1];
    cell.COL = colour;
    if (colour > 0) ++root.CC[colour - 1];
  }
};
