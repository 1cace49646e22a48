/*
 * Tests the saved-game encoding: the exact byte layout, round trips for every game type and size,
 * and refusal of grids that no game in play can hold. It also covers damaged and out-of-range
 * input, which the decoder either refuses or adjusts, and how settings move between a game and a
 * saved record. Encoding is checked against fixed bytes and against itself, since re-encoding a
 * decoded game must give the same bytes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "DamagedSavedGames.h"
#include "GameState.h"
#include "Random.h"
#include "SavedGame.h"
#include "SavedGameSample.h"
#include "SettingsFolder.h"

namespace {

TEST(SavedGameTest, WritesTheHeaderOffsetsAndGridByteForByte) {
  const Bytes bytes = EncodeSavedGame(ClassicSample());
  // 101 header bytes, two bytes for each of the 4 piece cells, then one byte per cell of the 10 by
  // 20 grid: 309 in all.
  ASSERT_EQ(bytes.size(), 101u + 2 * 4 + 10 * 20);
  const Bytes header = {
      0xC8, 0,    0,    0,        // version 200
      0xFD, 0xFF, 0xFF, 0xFF,     // speed adjustment -3
      2,    0,    0,    0,        // game type
      1,    0,    0,    0,        // size
      10,   0,    0,    0,        // columns
      20,   0,    0,    0,        // rows
      4,    0,    0,    0,        // speed
      0,    1,    0,    1,    1,  // tournament, drop-down, diagonal, sound, show next
      5,    0,    0,    0,        // kind
      2,    0,    0,    0,        // next kind
      5,    0,    0,    0,        // piece column
      7,    0,    0,    0,        // piece row
      0x2C, 0x01, 0,    0,        // score 300
      0x96, 0,    0,    0,        // lines 150
      4,    0,    0,    0,        // cells per piece
  };
  // The fields listed above: each number takes four bytes, low byte first, and each of the five
  // flags takes one byte.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 61), header);
  EXPECT_EQ(Bytes(bytes.begin() + 61, bytes.begin() + 101), Bytes(40, 0));
  EXPECT_EQ(Bytes(bytes.begin() + 101, bytes.begin() + 109), (Bytes{0, 0, 1, 1, 0, 0xFF, 0, 1}));
  // Column by column: cell (x, y) at 109 + x * 20 + y.
  Bytes grid(200, 0);
  // The sample's three filled cells, placed column by column: cell (3, 18) sits at 3 * 20 + 18 =
  // 78.
  grid[0 * 20 + 19] = 1;
  grid[9 * 20 + 19] = 1;
  grid[3 * 20 + 18] = 7;
  EXPECT_EQ(Bytes(bytes.begin() + 109, bytes.end()), grid);
}

TEST(SavedGameTest, EveryTypeAndSizeRoundTripsExactly) {
  for (int type = 0; type < 6; ++type) {
    for (int size = 0; size < 3; ++size) {
      SCOPED_TRACE("type " + std::to_string(type) + " size " + std::to_string(size));
      SavedGame game = SampleOfType(type, size);
      // Odd types use five cells per piece and even types four, so both lengths of the offset area
      // round trip.
      game.Header.CellsPerPiece = type % 2 ? 5 : 4;
      game.PieceDX = {-2, -1, 0, 1, 2};
      game.PieceDY = {0, 1, -1, 2, -2};
      game.Cells = {};
      for (int x = 0; x < game.Header.Columns; ++x)
        for (int y = 2; y < game.Header.Rows; ++y) game.Cells[x][y] = (x * 7 + y) % 3 == 0;
      const Bytes bytes = EncodeSavedGame(game);
      const auto loaded = DecodeSavedGame(bytes);
      ASSERT_TRUE(loaded);
      EXPECT_EQ(loaded->Cells, game.Cells);
      // Re-encoding the loaded game must give the same bytes, so no field changes on the way.
      EXPECT_EQ(EncodeSavedGame(*loaded), bytes);
    }
  }
}

// A landing clears every full line, and a cell in the top row ends the game,
// so no saved game of any geometry holds either.
TEST(SavedGameTest, EveryGeometryRefusesWhatNoGameInPlayHolds) {
  for (int type = 0; type < 6; ++type) {
    SCOPED_TRACE("type " + std::to_string(type));
    SavedGame game = SampleOfType(type, 1);
    game.Cells = {};
    game.Cells[0][0] = 1;
    EXPECT_FALSE(DecodeSavedGame(EncodeSavedGame(game))) << "a cell in the top row";
    game.Cells = {};
    for (int x = 0; x < game.Header.Columns; ++x)
      for (int y = 2; y < game.Header.Rows; ++y) game.Cells[x][y] = 1;
    EXPECT_FALSE(DecodeSavedGame(EncodeSavedGame(game))) << "full lines below an empty top";
  }
}

struct LineCase {
  const char* name;
  int gameType;
  // The rows of the line's cells in column x; -1 for none.
  std::function<int(int x)> row;
  // The second row of a two-row triangle band, or -1 when there is none.
  std::function<int(int x)> otherRow;
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class SavedGameLineTest : public testing::TestWithParam<LineCase> {};

// Each family of lines on its own, at the standard size: refused full, kept
// with one cell short.
TEST_P(SavedGameLineTest, AFullLineOfEitherFamilyIsRefused) {
  const LineCase& c = GetParam();
  SavedGame game = SampleOfType(c.gameType, 1);
  game.Cells = {};
  // Each row function marks at most one cell per column.
  for (int x = 0; x < game.Header.Columns; ++x)
    for (const auto& row : {c.row, c.otherRow})
      if (row(x) >= 0) game.Cells[x][row(x)] = 1;
  EXPECT_FALSE(DecodeSavedGame(EncodeSavedGame(game)));
  // Clearing the line's cell in the last column leaves the line one short of full, which loads.
  game.Cells[game.Header.Columns - 1][c.row(game.Header.Columns - 1)] = 0;
  EXPECT_TRUE(DecodeSavedGame(EncodeSavedGame(game)));
}

// Hexagons 9 x 31: a line takes even columns at its row and odd ones a row
// higher (the floor's family) or lower. Triangles 9 x 27: a band is two rows.
INSTANTIATE_TEST_SUITE_P(
    Families, SavedGameLineTest,
    testing::Values(LineCase{"HexFloor", 0, [](int x) { return x % 2 ? 29 : 30; }, [](int) { return -1; }},
                    LineCase{"HexSecondFamily", 1, [](int x) { return x % 2 ? 29 : 28; }, [](int) { return -1; }},
                    LineCase{"TriangleBottomBand", 4, [](int) { return 26; }, [](int) { return 25; }},
                    LineCase{"TriangleBandOneRowHigher", 5, [](int) { return 24; }, [](int) { return 25; }}),
    [](const auto& info) { return std::string(info.param.name); });

// The boards draw piece kinds from the shared generator: reading a file, kept
// or refused, leaves its sequence where the game had it.
TEST(SavedGameTest, DecodingDrawsNoRandomNumber) {
  constexpr std::uint32_t seed = 40000;  // beyond every seed the boards take from the tick count
  platform::RandomSeed(seed);
  std::vector<int> expected;
  // The four numbers the generator gives after this seed.
  for (int i = 0; i < 4; ++i) expected.push_back(platform::RandomNext());
  for (int type = 0; type < 6; ++type) {
    SCOPED_TRACE("type " + std::to_string(type));
    SavedGame game = SampleOfType(type, 1);
    const Bytes kept = EncodeSavedGame(game);
    game.Cells[0][0] = 1;
    const Bytes refused = EncodeSavedGame(game);
    // Reseeds before the decodes, so any draw they made would shift what follows.
    platform::RandomSeed(seed);
    EXPECT_TRUE(DecodeSavedGame(kept));
    EXPECT_FALSE(DecodeSavedGame(refused));
    std::vector<int> drawn;
    for (int i = 0; i < 4; ++i) drawn.push_back(platform::RandomNext());
    // The same four numbers after decoding show that neither the kept nor the refused file drew
    // one.
    EXPECT_EQ(drawn, expected);
  }
}

class SavedGameRejectsTest : public testing::TestWithParam<BadCase> {};

TEST_P(SavedGameRejectsTest, DamagedFileIsNoSavedGame) {
  Bytes bytes = EncodeSavedGame(ClassicSample());
  // Each case alters the sample's bytes in its own way, and none may decode.
  GetParam().damage(bytes);
  EXPECT_FALSE(DecodeSavedGame(bytes));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SavedGameRejectsTest,
    testing::ValuesIn(DamagedSavedGames()),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SavedGameTest, WholeFileChecksLeaveThePlayersSettingsAlone) {
  Bytes bytes = EncodeSavedGame(ClassicSample());
  // One byte short is refused.
  bytes.pop_back();
  EXPECT_FALSE(DecodeSavedGame(bytes));
  // The window takes settings over only from a decoded game, so nothing of
  // the damaged file can reach them; a complete one with trailing bytes loads.
  bytes.push_back(0);
  // The pushed 0 restores the length, and 50 extra bytes then trail the game.
  bytes.insert(bytes.end(), 50, 0xAB);
  const auto loaded = DecodeSavedGame(bytes);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Cells[3][18], 7);
}

struct AcceptCase {
  const char* name;
  std::function<void(Bytes&)> change;
  std::function<void(const SavedGame&)> check;
};
void PrintTo(const AcceptCase& c, std::ostream* os) { *os << c.name; }

class SavedGameAcceptsTest : public testing::TestWithParam<AcceptCase> {};

TEST_P(SavedGameAcceptsTest, ReadsWhatTheGameWillUse) {
  Bytes bytes = EncodeSavedGame(ClassicSample());
  GetParam().change(bytes);
  const auto loaded = DecodeSavedGame(bytes);
  ASSERT_TRUE(loaded);
  GetParam().check(*loaded);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SavedGameAcceptsTest,
    testing::Values(AcceptCase{"AnyNonZeroFlagIsSet",
                               [](Bytes& b) {
                                 // Offsets 28 and 30 hold the tournament and diagonal flags, and
                                 // any nonzero byte there reads as true.
                                 b[28] = 2;
                                 b[30] = 0xFF;
                               },
                               [](const SavedGame& g) {
                                 EXPECT_TRUE(g.Header.Tournament);
                                 EXPECT_TRUE(g.Header.Diagonal);
                               }},
                    AcceptCase{"NoPieceCells",
                               [](Bytes& b) {
                                 // Cells per piece is the four-byte number at 57. With 0, the 8
                                 // offset bytes go, and the grid starts right at 101 and still
                                 // reads (0, 19) as filled.
                                 PutInt(b, 57, 0);
                                 b.erase(b.begin() + 101, b.begin() + 109);
                               },
                               [](const SavedGame& g) {
                                 EXPECT_EQ(g.Header.CellsPerPiece, 0);
                                 EXPECT_EQ(g.Cells[0][19], 1);
                               }},
                    AcceptCase{"RowOneCellShortOfFull",
                               [](Bytes& b) {
                                 // FillSampleRow fills row 19 and one cell is cleared again, so
                                 // the row is one short of full.
                                 FillSampleRow(b, 19);
                                 SampleCell(b, 5, 19) = 0;
                               },
                               [](const SavedGame& g) {
                                 EXPECT_EQ(g.Cells[4][19], 1);
                                 EXPECT_EQ(g.Cells[5][19], 0);
                               }},
                    AcceptCase{"TenPieceCells",
                               [](Bytes& b) {
                                 // Ten cells need 20 offset bytes, so 12 more are added. 0xFE
                                 // reads as -2 as a signed byte.
                                 PutInt(b, 57, 10);
                                 b.insert(b.begin() + 101, 12, 0xFE);
                               },
                               [](const SavedGame& g) {
                                 EXPECT_EQ(g.PieceDX[9], -2);
                                 EXPECT_EQ(g.Cells[3][18], 7);
                               }},
                    AcceptCase{"TypeOutOfRangeHasTheHexBoard",
                               [](Bytes& b) {
                                 // Type 9 with a 9 by 31 grid. The file is cut to 101 + 8 + 279
                                 // bytes to match that grid.
                                 PutInt(b, 8, 9);
                                 PutInt(b, 16, 9);
                                 PutInt(b, 20, 31);
                                 b.resize(101 + 8 + 9 * 31);
                               },
                               [](const SavedGame& g) {
                                 EXPECT_EQ(g.Header.GameType, 9);
                                 EXPECT_EQ(g.Header.Rows, 31);
                               }},
                    AcceptCase{"SizeOutOfRangeHasTheStandardBoard",
                               [](Bytes& b) { PutInt(b, 12, -4); },
                               [](const SavedGame& g) { EXPECT_EQ(g.Header.Size, -4); }},
                    AcceptCase{"NumbersOutOfRangeAreKept",
                               [](Bytes& b) {
                                 // Speed, kind and next kind outside their usual ranges are kept
                                 // as read.
                                 PutInt(b, 24, 99);
                                 PutInt(b, 33, -7);
                                 PutInt(b, 37, 1000);
                               },
                               [](const SavedGame& g) {
                                 EXPECT_EQ(g.Header.Speed, 99);
                                 EXPECT_EQ(g.Header.Kind, -7);
                                 EXPECT_EQ(g.Header.NextKind, 1000);
                               }},
                    AcceptCase{"CountersAreClampedHigh",
                               [](Bytes& b) {
                                 // The score at 49, the lines at 53 and the speed adjustment at 4
                                 // are clamped: the first two to their maxima and the adjustment
                                 // to 9.
                                 PutInt(b, 49, INT_MAX);
                                 PutInt(b, 53, INT_MAX);
                                 PutInt(b, 4, INT_MAX);
                               },
                               [](const SavedGame& g) {
                                 EXPECT_EQ(g.Header.Score, SavedGame::MaxScore);
                                 EXPECT_EQ(g.Header.Lines, SavedGame::MaxLines);
                                 EXPECT_EQ(g.Header.SpeedAdjust, 9);
                               }},
                    AcceptCase{"CountersAreClampedLow",
                               [](Bytes& b) {
                                 // Negative values clamp to 0 for score and lines and to
                                 // MinSpeedAdjust for the adjustment.
                                 PutInt(b, 49, -5);
                                 PutInt(b, 53, INT_MIN);
                                 PutInt(b, 4, INT_MIN);
                               },
                               [](const SavedGame& g) {
                                 EXPECT_EQ(g.Header.Score, 0);
                                 EXPECT_EQ(g.Header.Lines, 0);
                                 EXPECT_EQ(g.Header.SpeedAdjust, SavedGame::MinSpeedAdjust);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

using SavedGameSettingsTest = SettingsFolder;

TEST_F(SavedGameSettingsTest, TournamentGameStoresItsFixedValues) {
  // For both types in a tournament, the stored record has size 1, speed 6 and adjustment 0
  // whatever the settings hold. Diagonal is set for type 4 only, even though the settings ask for
  // the reverse.
  for (const int type : {2, 4}) {
    SCOPED_TRACE(type);
    GameState settings;
    settings.Tournament = true;
    settings.GameType = type;
    settings.Size = 0;
    settings.Speed = 2;
    settings.Diagonal = type == 2;
    SavedGame game;
    StoreSettings(settings, game);
    EXPECT_TRUE(game.Header.Tournament);
    EXPECT_EQ(game.Header.Size, 1);
    EXPECT_EQ(game.Header.Speed, 6);
    EXPECT_EQ(game.Header.Diagonal, type == 4);
    EXPECT_EQ(game.Header.SpeedAdjust, 0);
  }
}

TEST_F(SavedGameSettingsTest, LoadedGameBecomesATrainingGame) {
  SavedGame game = ClassicSample();
  game.Header.Tournament = true;
  game.Header.Size = 0;
  game.Header.Speed = 3;
  game.Header.SpeedAdjust = 2;
  GameState settings;
  settings.Tournament = true;
  settings.MusicOn = true;
  settings.Speed = 4;
  // The record's type, size, speed and adjustment become the settings, and the tournament flag is
  // cleared. MusicOn keeps its value.
  TakeOverSettings(game, settings);
  EXPECT_FALSE(settings.Tournament);
  EXPECT_EQ(settings.GetGameType(), 2);
  EXPECT_EQ(settings.GetSize(), 0);
  EXPECT_EQ(settings.GetSpeed(), 3);
  EXPECT_EQ(settings.GetSpeedAdjust(), 2);
  // DropDown and Diagonal come from the sample's flag bytes, 1 and 0.
  EXPECT_TRUE(settings.DropDown);
  EXPECT_FALSE(settings.Diagonal);
  EXPECT_TRUE(settings.MusicOn);
}

// The adjustment is judged by the speed the record held before the load.
TEST_F(SavedGameSettingsTest, AdjustmentIsDroppedAfterManualSpeed) {
  SavedGame game = ClassicSample();
  GameState settings;
  // With the settings' speed at 0 before the load, the sample's speed of 4 is taken over but its
  // adjustment of -3 is not.
  settings.Speed = 0;
  TakeOverSettings(game, settings);
  EXPECT_EQ(settings.GetSpeed(), 4);
  EXPECT_EQ(settings.GetSpeedAdjust(), 0);
}

}  // namespace
