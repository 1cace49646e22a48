#include "SavedGame.h"

#include <algorithm>

#include "BoardSizes.h"
#include "GameState.h"

namespace {

// Header offsets.
constexpr std::size_t VersionAt = 0;
constexpr std::size_t SpeedAdjustAt = 4;
constexpr std::size_t GameTypeAt = 8;
constexpr std::size_t SizeAt = 12;
constexpr std::size_t ColumnsAt = 16;
constexpr std::size_t RowsAt = 20;
constexpr std::size_t SpeedAt = 24;
constexpr std::size_t TournamentAt = 28;
constexpr std::size_t DropDownAt = 29;
constexpr std::size_t DiagonalAt = 30;
constexpr std::size_t SoundOnAt = 31;
constexpr std::size_t ShowNextAt = 32;
constexpr std::size_t KindAt = 33;
constexpr std::size_t NextKindAt = 37;
constexpr std::size_t PieceXAt = 41;
constexpr std::size_t PieceYAt = 45;
constexpr std::size_t ScoreAt = 49;
constexpr std::size_t LinesAt = 53;
constexpr std::size_t CellsPerPieceAt = 57;

void PutInt(std::vector<std::uint8_t>& out, std::size_t at, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

std::int32_t GetInt(std::span<const std::uint8_t> in, std::size_t at) {
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < 4; ++i) bits |= std::uint32_t{in[at + i]} << (8 * i);
  return static_cast<std::int32_t>(bits);
}

}  // namespace

void StoreSettings(const GameState& settings, SavedGame& game) {
  game.SpeedAdjust = settings.GetSpeedAdjust();
  game.GameType = settings.GetGameType();
  game.Size = settings.GetSize();
  game.Speed = settings.GetSpeed();
  game.Tournament = settings.Tournament;
  game.DropDown = settings.DropDown;
  game.Diagonal = settings.GetDiagonal();
  game.SoundOn = settings.SoundOn;
  game.ShowNext = settings.ShowNext;
}

void TakeOverSettings(const SavedGame& game, GameState& settings) {
  settings.Tournament = false;
  settings.GameType = game.GameType;
  settings.Size = game.Size;
  settings.SetSpeedAdjust(game.SpeedAdjust);
  settings.Speed = game.Speed;
  settings.DropDown = game.DropDown;
  settings.Diagonal = game.Diagonal;
  settings.SoundOn = game.SoundOn;
  settings.ShowNext = game.ShowNext;
}

std::vector<std::uint8_t> EncodeSavedGame(const SavedGame& game) {
  const auto n = static_cast<std::size_t>(game.CellsPerPiece);
  const auto columns = static_cast<std::size_t>(game.Columns);
  const auto rows = static_cast<std::size_t>(game.Rows);
  std::vector<std::uint8_t> out(SavedGame::HeaderSize, 0);
  PutInt(out, VersionAt, SavedGame::Version);
  PutInt(out, SpeedAdjustAt, game.SpeedAdjust);
  PutInt(out, GameTypeAt, game.GameType);
  PutInt(out, SizeAt, game.Size);
  PutInt(out, ColumnsAt, game.Columns);
  PutInt(out, RowsAt, game.Rows);
  PutInt(out, SpeedAt, game.Speed);
  out[TournamentAt] = game.Tournament;
  out[DropDownAt] = game.DropDown;
  out[DiagonalAt] = game.Diagonal;
  out[SoundOnAt] = game.SoundOn;
  out[ShowNextAt] = game.ShowNext;
  PutInt(out, KindAt, game.Kind);
  PutInt(out, NextKindAt, game.NextKind);
  PutInt(out, PieceXAt, game.PieceX);
  PutInt(out, PieceYAt, game.PieceY);
  PutInt(out, ScoreAt, game.Score);
  PutInt(out, LinesAt, game.Lines);
  PutInt(out, CellsPerPieceAt, game.CellsPerPiece);
  // The offsets keep their low byte, two's complement.
  for (std::size_t i = 0; i < n; ++i) out.push_back(static_cast<std::uint8_t>(game.PieceDX.at(i)));
  for (std::size_t i = 0; i < n; ++i) out.push_back(static_cast<std::uint8_t>(game.PieceDY.at(i)));
  for (std::size_t x = 0; x < columns; ++x)
    for (std::size_t y = 0; y < rows; ++y) out.push_back(game.Cells.at(x).at(y));
  return out;
}

std::optional<SavedGame> DecodeSavedGame(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < SavedGame::HeaderSize) return std::nullopt;
  if (GetInt(bytes, VersionAt) != SavedGame::Version) return std::nullopt;

  SavedGame game;
  game.GameType = GetInt(bytes, GameTypeAt);
  game.Size = GetInt(bytes, SizeAt);
  game.Columns = GetInt(bytes, ColumnsAt);
  game.Rows = GetInt(bytes, RowsAt);
  game.CellsPerPiece = GetInt(bytes, CellsPerPieceAt);
  // The game loads as a training game of its own type and size, so its grid
  // must be exactly that board.
  const BoardSize board = BoardSizeOf(game.GameType, game.Size);
  if (game.Columns != board.Columns || game.Rows != board.Rows) return std::nullopt;
  if (game.CellsPerPiece < 0 || game.CellsPerPiece > SavedGame::MaxPieceCells) return std::nullopt;
  const auto n = static_cast<std::size_t>(game.CellsPerPiece);
  const auto columns = static_cast<std::size_t>(game.Columns);
  const auto rows = static_cast<std::size_t>(game.Rows);
  const std::size_t offsetsAt = SavedGame::HeaderSize;
  const std::size_t gridAt = offsetsAt + 2 * n;
  if (bytes.size() - SavedGame::HeaderSize < 2 * n + columns * rows) return std::nullopt;

  game.SpeedAdjust = std::clamp(GetInt(bytes, SpeedAdjustAt), SavedGame::MinSpeedAdjust,
                                SavedGame::MaxSpeedAdjust);
  game.Speed = GetInt(bytes, SpeedAt);
  game.Tournament = bytes[TournamentAt] != 0;
  game.DropDown = bytes[DropDownAt] != 0;
  game.Diagonal = bytes[DiagonalAt] != 0;
  game.SoundOn = bytes[SoundOnAt] != 0;
  game.ShowNext = bytes[ShowNextAt] != 0;
  game.Kind = GetInt(bytes, KindAt);
  game.NextKind = GetInt(bytes, NextKindAt);
  game.PieceX = GetInt(bytes, PieceXAt);
  game.PieceY = GetInt(bytes, PieceYAt);
  game.Score = std::clamp(GetInt(bytes, ScoreAt), 0, SavedGame::MaxScore);
  game.Lines = std::clamp(GetInt(bytes, LinesAt), 0, SavedGame::MaxLines);
  for (std::size_t i = 0; i < n; ++i) {
    game.PieceDX[i] = static_cast<std::int8_t>(bytes[offsetsAt + i]);
    game.PieceDY[i] = static_cast<std::int8_t>(bytes[offsetsAt + n + i]);
  }
  for (std::size_t x = 0; x < columns; ++x)
    for (std::size_t y = 0; y < rows; ++y) game.Cells[x][y] = bytes[gridAt + x * rows + y];
  return game;
}
