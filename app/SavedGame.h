#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class GameState;

// A saved game: the settings it was played with, the falling piece, the
// counters and the grid. On disk: a 101-byte header of little-endian signed
// 32-bit numbers and one-byte flags, the piece's column and row offsets
// (one byte each), then the grid column by column, one byte per cell.
inline constexpr std::int32_t SavedGameVersion = 200;
inline constexpr std::size_t SavedGameHeaderSize = 101;

// The header's fields, in file order; 40 reserved zero bytes follow them.
struct SavedGameHeader {
  std::int32_t SpeedAdjust = 0;
  std::int32_t GameType = 0;
  std::int32_t Size = 0;
  std::int32_t Columns = 0;
  std::int32_t Rows = 0;
  std::int32_t Speed = 0;
  bool Tournament = false;
  bool DropDown = false;
  bool Diagonal = false;
  bool SoundOn = false;
  bool ShowNext = false;
  std::int32_t Kind = 0;
  std::int32_t NextKind = 0;
  std::int32_t PieceX = 0;
  std::int32_t PieceY = 0;
  std::int32_t Score = 0;
  std::int32_t Lines = 0;
  std::int32_t CellsPerPiece = 0;
};

struct SavedGame {
  static constexpr std::int32_t MaxColumns = 25;
  static constexpr std::int32_t MaxRows = 100;
  static constexpr std::int32_t MaxPieceCells = 10;

  // What a loaded game may carry into the counters and the fall interval.
  // No game gets near these scores and lines, and they leave room for every
  // later landing within 32 bits. Nine is the fastest adjustment the speed
  // keys keep (ten stops the fall); by -15000 even a 1 ms base interval has
  // reached the 1500 ms limit, and the interval arithmetic stays in 32 bits.
  static constexpr std::int32_t MaxScore = 1'000'000'000;
  static constexpr std::int32_t MaxLines = 1'000'000'000;
  static constexpr std::int32_t MinSpeedAdjust = -15000;
  static constexpr std::int32_t MaxSpeedAdjust = 9;

  SavedGameHeader Header;
  // The first Header.CellsPerPiece entries are the piece's cells.
  std::array<std::int32_t, MaxPieceCells> PieceDX{};
  std::array<std::int32_t, MaxPieceCells> PieceDY{};
  // [column][row], as the board holds its grid; 0 empty, anything else filled.
  std::array<std::array<std::uint8_t, MaxRows>, MaxColumns> Cells{};
};

// The settings part of a saved game, through the accessors, so a tournament
// game stores its fixed size, speed and diagonal rule.
void StoreSettings(const GameState& settings, SavedGame& game);

// Takes a loaded game's settings over: always as a training game, the speed
// adjustment judged by the speed the record held before, MusicOn untouched.
void TakeOverSettings(const SavedGame& game, GameState& settings);

// The file's bytes. The game must hold 0 to MaxPieceCells cells per piece and
// at most MaxColumns x MaxRows cells (std::out_of_range otherwise).
std::vector<std::uint8_t> EncodeSavedGame(const SavedGame& game);

// Checks the whole file before anything of it is used; nothing when it is not
// a saved game: short, another version, a cells-per-piece outside 0 to 10, a
// grid that is not the board of the file's own game type and size, or one
// that no game in play holds: a full line or a cell in the top row. Bytes
// after the grid are ignored. Score, lines and speed adjustment come back
// clamped to the ranges above.
std::optional<SavedGame> DecodeSavedGame(std::span<const std::uint8_t> bytes);
