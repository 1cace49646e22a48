#pragma once

#include <cstdint>

#include "GameState.h"

// Columns and rows of the playing board by geometry (hexagonal, square,
// triangular) and size class (small, standard, large).
struct BoardSize {
  std::int32_t Columns;
  std::int32_t Rows;
};

inline constexpr BoardSize BoardSizes[3][3] = {
    {{7, 31}, {9, 31}, {13, 45}},
    {{8, 20}, {10, 20}, {16, 30}},
    {{7, 27}, {9, 27}, {13, 39}},
};

// The two game types of a geometry differ only in their piece set.
inline constexpr BoardSize BoardSizeOf(std::int32_t gameType, std::int32_t size) {
  return BoardSizes[GameState::ValidGameType(gameType) / 2][GameState::ValidSize(size)];
}
