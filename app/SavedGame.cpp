/*
 * Converts between the game settings and a saved-game record, and between that record and bytes: a
 * fixed little-endian header, then the piece's x offsets, its y offsets, and the grid column by
 * column. Encoding writes whatever the record holds. Decoding rejects a short file, another
 * version, a grid that is not exactly the board of the stated type and size, a bad cell count, or
 * a grid no game in play can reach.
 */
#include "SavedGame.h"

#include <QtEndian>
#include <algorithm>

#include "BoardSizes.h"
#include "GameState.h"
#include "GridLines.h"

namespace {

// Header offsets.
constexpr std::size_t VersionAt = 0;
constexpr std::size_t SpeedAdjustAt = 4;
constexpr std::size_t GameTypeAt = 8;
constexpr std::size_t SizeAt = 12;
constexpr std::size_t ColumnsAt = 16;
constexpr std::size_t RowsAt = 20;
constexpr std::size_t SpeedAt = 24;
// Five one-byte flags follow, so the ints from Kind on sit at offsets not divisible by four.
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

// Writes four little-endian bytes; out must already hold at + 4 of them.
void PutInt(std::vector<std::uint8_t>& out, std::size_t at, std::int32_t value) {
  qToLittleEndian<qint32>(value, out.data() + at);
}

std::int32_t GetInt(std::span<const std::uint8_t> in, std::size_t at) {
  return qFromLittleEndian<qint32>(in.data() + at);
}

grid::Geometry GeometryOf(std::int32_t gameType) {
  constexpr grid::Geometry geometries[] = {grid::Geometry::Hexagon, grid::Geometry::Square,
                                           grid::Geometry::Triangle};
  // Each pair of game types shares a geometry, with type / 2 picking it.
  return geometries[GameState::ValidGameType(gameType) / 2];
}

}  // namespace

// Stores only the settings; the caller fills the board fields.
void StoreSettings(const GameState& settings, SavedGame& game) {
  SavedGameHeader& h = game.Header;
  h.SpeedAdjust = settings.GetSpeedAdjust();
  h.GameType = settings.GetGameType();
  h.Size = settings.GetSize();
  h.Speed = settings.GetSpeed();
  h.Tournament = settings.Tournament;
  h.DropDown = settings.DropDown;
  h.Diagonal = settings.GetDiagonal();
  h.SoundOn = settings.SoundOn;
  h.ShowNext = settings.ShowNext;
}

void TakeOverSettings(const SavedGame& game, GameState& settings) {
  const SavedGameHeader& h = game.Header;
  // Tournament is always cleared, so a loaded game plays as training.
  settings.Tournament = false;
  settings.GameType = h.GameType;
  settings.Size = h.Size;
  settings.SetSpeedAdjust(h.SpeedAdjust);
  settings.Speed = h.Speed;
  settings.DropDown = h.DropDown;
  settings.Diagonal = h.Diagonal;
  settings.SoundOn = h.SoundOn;
  settings.ShowNext = h.ShowNext;
}

std::vector<std::uint8_t> EncodeSavedGame(const SavedGame& game) {
  const SavedGameHeader& h = game.Header;
  // Zero-filled, so header bytes that no field writes stay zero.
  std::vector<std::uint8_t> out(SavedGameHeaderSize, 0);
  // The version comes from the constant, not from the header.
  PutInt(out, VersionAt, SavedGameVersion);
  PutInt(out, SpeedAdjustAt, h.SpeedAdjust);
  PutInt(out, GameTypeAt, h.GameType);
  PutInt(out, SizeAt, h.Size);
  PutInt(out, ColumnsAt, h.Columns);
  PutInt(out, RowsAt, h.Rows);
  PutInt(out, SpeedAt, h.Speed);
  out[TournamentAt] = h.Tournament;
  out[DropDownAt] = h.DropDown;
  out[DiagonalAt] = h.Diagonal;
  out[SoundOnAt] = h.SoundOn;
  out[ShowNextAt] = h.ShowNext;
  PutInt(out, KindAt, h.Kind);
  PutInt(out, NextKindAt, h.NextKind);
  PutInt(out, PieceXAt, h.PieceX);
  PutInt(out, PieceYAt, h.PieceY);
  PutInt(out, ScoreAt, h.Score);
  PutInt(out, LinesAt, h.Lines);
  PutInt(out, CellsPerPieceAt, h.CellsPerPiece);

  const auto n = static_cast<std::size_t>(h.CellsPerPiece);
  const auto columns = static_cast<std::size_t>(h.Columns);
  const auto rows = static_cast<std::size_t>(h.Rows);
  // The offsets keep their low byte, two's complement.
  for (std::size_t i = 0; i < n; ++i) out.push_back(static_cast<std::uint8_t>(game.PieceDX.at(i)));
  for (std::size_t i = 0; i < n; ++i) out.push_back(static_cast<std::uint8_t>(game.PieceDY.at(i)));
  // The grid is written column by column: cell (x, y) lands x × rows + y bytes into it, so with 20
  // rows (2, 5) is byte 45.
  for (std::size_t x = 0; x < columns; ++x)
    for (std::size_t y = 0; y < rows; ++y) out.push_back(game.Cells.at(x).at(y));
  return out;
}

std::optional<SavedGame> DecodeSavedGame(std::span<const std::uint8_t> bytes) {
  // The size is checked before the version is read from it.
  if (bytes.size() < SavedGameHeaderSize) return std::nullopt;
  // Any other version is rejected outright.
  if (GetInt(bytes, VersionAt) != SavedGameVersion) return std::nullopt;

  SavedGame game;
  SavedGameHeader& h = game.Header;
  // Read first, since these decide whether and how much of the rest is read.
  h.GameType = GetInt(bytes, GameTypeAt);
  h.Size = GetInt(bytes, SizeAt);
  h.Columns = GetInt(bytes, ColumnsAt);
  h.Rows = GetInt(bytes, RowsAt);
  h.CellsPerPiece = GetInt(bytes, CellsPerPieceAt);
  // The game loads as a training game of its own type and size, so its grid
  // must be exactly that board.
  const BoardSize board = BoardSizeOf(h.GameType, h.Size);
  // Matching the known board size also bounds columns and rows before they size any read.
  if (h.Columns != board.Columns || h.Rows != board.Rows) return std::nullopt;
  if (h.CellsPerPiece < 0 || h.CellsPerPiece > SavedGame::MaxPieceCells) return std::nullopt;
  const auto n = static_cast<std::size_t>(h.CellsPerPiece);
  const auto columns = static_cast<std::size_t>(h.Columns);
  const auto rows = static_cast<std::size_t>(h.Rows);
  const std::size_t offsetsAt = SavedGameHeaderSize;
  const std::size_t gridAt = offsetsAt + 2 * n;
  // This cannot underflow after the first check. 4 cells on a 10 × 20 grid need 8 + 200 bytes past
  // the header, and any extra bytes are ignored.
  if (bytes.size() - SavedGameHeaderSize < 2 * n + columns * rows) return std::nullopt;

  // Speed adjustment, score and lines are clamped rather than rejected; the other ints are taken
  // as they stand.
  h.SpeedAdjust = std::clamp(GetInt(bytes, SpeedAdjustAt), SavedGame::MinSpeedAdjust,
                             SavedGame::MaxSpeedAdjust);
  h.Speed = GetInt(bytes, SpeedAt);
  // Any nonzero byte counts as true.
  h.Tournament = bytes[TournamentAt] != 0;
  h.DropDown = bytes[DropDownAt] != 0;
  h.Diagonal = bytes[DiagonalAt] != 0;
  h.SoundOn = bytes[SoundOnAt] != 0;
  h.ShowNext = bytes[ShowNextAt] != 0;
  h.Kind = GetInt(bytes, KindAt);
  h.NextKind = GetInt(bytes, NextKindAt);
  h.PieceX = GetInt(bytes, PieceXAt);
  h.PieceY = GetInt(bytes, PieceYAt);
  h.Score = std::clamp(GetInt(bytes, ScoreAt), 0, SavedGame::MaxScore);
  h.Lines = std::clamp(GetInt(bytes, LinesAt), 0, SavedGame::MaxLines);
  for (std::size_t i = 0; i < n; ++i) {
    // The stored low byte turns back into a signed offset, so 255 reads as -1.
    game.PieceDX[i] = static_cast<std::int8_t>(bytes[offsetsAt + i]);
    game.PieceDY[i] = static_cast<std::int8_t>(bytes[offsetsAt + n + i]);
  }
  for (std::size_t x = 0; x < columns; ++x)
    for (std::size_t y = 0; y < rows; ++y) game.Cells[x][y] = bytes[gridAt + x * rows + y];
  // A game in play holds no full line (every landing clears them) and no cell
  // in its top row (that ends it). Loaded, such a grid could have the next
  // landing clear lines again and again, refilled from the top row, each time
  // with its pauses, and the window would not answer for most of a minute.
  const grid::Geometry geometry = GeometryOf(h.GameType);
  if (grid::HoldsFullLine(geometry, game.Cells, h.Columns, h.Rows) ||
      grid::TopFilled(geometry, game.Cells, h.Columns, h.Rows))
    return std::nullopt;
  return game;
}
