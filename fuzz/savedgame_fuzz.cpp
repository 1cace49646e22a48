// Saved-game reader: any bytes either are rejected or give a game whose grid
// is its board's and whose counters are in range, and that writes back to a
// file reading as the same game.
#include <cstdlib>

#include "BoardSizes.h"
#include "SavedGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto game = DecodeSavedGame({data, size});
  if (!game) return 0;
  const BoardSize board = BoardSizeOf(game->Header.GameType, game->Header.Size);
  if (game->Header.Columns != board.Columns || game->Header.Rows != board.Rows) std::abort();
  if (game->Header.CellsPerPiece < 0 || game->Header.CellsPerPiece > SavedGame::MaxPieceCells)
    std::abort();
  if (game->Header.Score < 0 || game->Header.Score > SavedGame::MaxScore) std::abort();
  if (game->Header.Lines < 0 || game->Header.Lines > SavedGame::MaxLines) std::abort();
  if (game->Header.SpeedAdjust < SavedGame::MinSpeedAdjust ||
      game->Header.SpeedAdjust > SavedGame::MaxSpeedAdjust)
    std::abort();
  const auto written = EncodeSavedGame(*game);
  const auto again = DecodeSavedGame(written);
  if (!again || EncodeSavedGame(*again) != written) std::abort();
  return 0;
}
