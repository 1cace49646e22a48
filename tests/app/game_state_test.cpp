/*
 * Checks GameState in four areas. It loads from the settings file using defaults and the section
 * of the chosen type. Its accessors clamp out-of-range values and apply tournament rules, while
 * the raw fields keep what was set. It also saves, switches game type and copies by assignment.
 * Load and accessor cases are tables run through value-parameterised suites named after each case,
 * and every test gets a fresh settings folder from SettingsFolder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "GameState.h"
#include "IniFile.h"
#include "SettingsFolder.h"

namespace {

// What a record reads as after loading, through the accessors.
struct Loaded {
  // gameType is the raw field after loading, and getGameType what the accessor returns after its
  // range check.
  int gameType, getGameType;
  bool tournament;
  int size, speed;  // accessors
  bool diagonal;    // accessor
  bool soundOn, musicOn, dropDown, showNext;
};

struct LoadCase {
  const char* name;
  std::string ini;
  Loaded expected;
};
// Lets googletest print a case by its name instead of its raw bytes.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class GameStateLoadTest : public SettingsFolder, public testing::WithParamInterface<LoadCase> {};

TEST_P(GameStateLoadTest, ReadsKeysDefaultsAndTheTypesOwnSection) {
  // An empty ini text writes no file, so that case loads from a folder with no settings file at
  // all.
  if (!GetParam().ini.empty()) WriteIni(GetParam().ini);
  GameState state(IniPath());
  const Loaded& e = GetParam().expected;
  EXPECT_EQ(state.GameType, e.gameType);
  EXPECT_EQ(state.GetGameType(), e.getGameType);
  EXPECT_EQ(state.Tournament, e.tournament);
  EXPECT_EQ(state.GetSize(), e.size);
  EXPECT_EQ(state.GetSpeed(), e.speed);
  EXPECT_EQ(state.GetDiagonal(), e.diagonal);
  EXPECT_EQ(state.SoundOn, e.soundOn);
  EXPECT_EQ(state.MusicOn, e.musicOn);
  EXPECT_EQ(state.DropDown, e.dropDown);
  EXPECT_EQ(state.ShowNext, e.showNext);
  EXPECT_EQ(state.GetSpeedAdjust(), 0);
}

// With no file, the load gives type 0, tournament on, size 1, speed 6, diagonal on, sound and
// music on, drop-down off and the next piece shown. Type 9 keeps its field, but the accessor reads
// 0, and Size=2 comes from [GameType0], not [GameType9]. Type 3 without a Diagonal key reads
// straight moves. A tournament reads size 1, speed 6 and no diagonal for type 2, whatever is
// stored. "0x2" parses as 2. Non-numbers and training values outside range (size 3, speed -1) fall
// back to 1 and 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameStateLoadTest,
    testing::Values(
        LoadCase{"NoFileIsANewInstallation", "", {0, 0, true, 1, 6, true, true, true, false, true}},
        LoadCase{"SquareTypesDefaultToStraightMoves",
                 "[Common]\nGameType=3\n[GameType3]\nTournament=0\n",
                 {3, 3, false, 1, 6, false, true, true, false, true}},
        LoadCase{"TypeOutOfRangeReadsTypeZerosSection",
                 "[Common]\nGameType=9\n[GameType0]\nTournament=0\nSize=2\n[GameType9]\nSize=0\n",
                 {9, 0, false, 2, 6, true, true, true, false, true}},
        LoadCase{"TournamentFixesSizeSpeedAndMoves",
                 "[Common]\nGameType=2\n[GameType2]\nTournament=1\nSize=0\nSpeed=2\nDiagonal=1\n",
                 {2, 2, true, 1, 6, false, true, true, false, true}},
        LoadCase{"TrainingKeepsStoredValues",
                 "[Common]\nGameType=2\nSoundOn=0\nMusicOn=0\nDropDown=1\n"
                 "[GameType2]\nTournament=0\nSize=0\nSpeed=2\nDiagonal=1\nShowNext=0\n",
                 {2, 2, false, 0, 2, true, false, false, true, false}},
        LoadCase{"HexadecimalNumber",
                 "[GameType0]\nTournament=0\nSize=0x2\n",
                 {0, 0, false, 2, 6, true, true, true, false, true}},
        LoadCase{"NotANumberReadsTheDefault",
                 "[GameType0]\nTournament=0\nSize=two\nSpeed=fast\n",
                 {0, 0, false, 1, 6, true, true, true, false, true}},
        LoadCase{"OutOfRangeTrainingValues",
                 "[GameType4]\nTournament=0\nSize=3\nSpeed=-1\n[Common]\nGameType=4\n",
                 {4, 4, false, 1, 6, true, true, true, false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// The fields up to setSpeedAdjust are written into a GameState, and the get fields are what the
// accessors must then return.
struct AccessorCase {
  const char* name;
  bool tournament;
  int gameType, size, speed;
  bool diagonal;
  int setSpeedAdjust;
  int getGameType, getSize, getSpeed;
  bool getDiagonal;
  int getSpeedAdjust;
};
void PrintTo(const AccessorCase& c, std::ostream* os) { *os << c.name; }

class GameStateAccessorTest : public SettingsFolder,
                              public testing::WithParamInterface<AccessorCase> {};

TEST_P(GameStateAccessorTest, ApplyRangeAndTournamentRules) {
  const AccessorCase& c = GetParam();
  GameState state;
  state.Tournament = c.tournament;
  state.GameType = c.gameType;
  state.Size = c.size;
  state.Speed = c.speed;
  state.Diagonal = c.diagonal;
  // The adjustment is set last, after the speed it depends on; with speed 0, or in a tournament,
  // it reads back as 0.
  state.SetSpeedAdjust(c.setSpeedAdjust);
  EXPECT_EQ(state.GetGameType(), c.getGameType);
  EXPECT_EQ(state.GetSize(), c.getSize);
  EXPECT_EQ(state.GetSpeed(), c.getSpeed);
  EXPECT_EQ(state.GetDiagonal(), c.getDiagonal);
  EXPECT_EQ(state.GetSpeedAdjust(), c.getSpeedAdjust);
  // The fields keep what was set.
  EXPECT_EQ(state.GameType, c.gameType);
  EXPECT_EQ(state.Size, c.size);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameStateAccessorTest,
    testing::Values(
        AccessorCase{"Training", false, 5, 2, 3, false, -4, 5, 2, 3, false, -4},
        AccessorCase{"TrainingOutOfRange", false, -1, 3, 7, true, 2, 0, 1, 6, true, 2},
        AccessorCase{"TrainingNegativeSize", false, 6, -1, -1, true, 2, 0, 1, 6, true, 2},
        AccessorCase{"ManualSpeedHasNoAdjustment", false, 1, 0, 0, true, 3, 1, 0, 0, true, 0},
        AccessorCase{"TournamentSquares", true, 2, 0, 2, true, 3, 2, 1, 6, false, 0},
        AccessorCase{"TournamentFiveCellSquares", true, 3, 2, 0, true, 3, 3, 1, 6, false, 0},
        AccessorCase{"TournamentTriangles", true, 4, 0, 1, false, 3, 4, 1, 6, true, 0},
        AccessorCase{"TournamentTypeOutOfRange", true, 9, 0, 1, false, 3, 0, 1, 6, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

using GameStateTest = SettingsFolder;

// A path of spaces loads nothing. IniPath becomes the default file in the data folder, yet
// GameType stays 0 and SoundOn false although that file holds type 4.
TEST_F(GameStateTest, BlankPathOnlySetsTheDefaultPath) {
  WriteIni("[Common]\nGameType=4\n");
  GameState state("  ");
  EXPECT_EQ(state.IniPath, IniPath());
  EXPECT_EQ(state.GameType, 0);
  EXPECT_FALSE(state.SoundOn);
}

// Save writes the accessor values, not the fields. Type 9 is saved as 0, and the tournament's size
// 1, speed 6 and diagonal 1 are saved under [GameType0]. MusicOn is written as 0 because sound is
// off.
TEST_F(GameStateTest, SaveWritesThroughTheAccessors) {
  WriteIni("[Common]\nGameType=9\n[GameType0]\nTournament=1\nSize=0\nSpeed=2\nDiagonal=0\n");
  GameState state(IniPath());
  state.SoundOn = false;
  state.MusicOn = true;
  state.Save();
  EXPECT_EQ(Read("Common", "GameType"), "0");
  EXPECT_EQ(Read("Common", "SoundOn"), "0");
  EXPECT_EQ(Read("Common", "MusicOn"), "0");
  EXPECT_EQ(Read("GameType0", "Tournament"), "1");
  EXPECT_EQ(Read("GameType0", "Size"), "1");
  EXPECT_EQ(Read("GameType0", "Speed"), "6");
  EXPECT_EQ(Read("GameType0", "Diagonal"), "1");

  // Once saved with the sound off, the music reads as off too.
  state.SoundOn = true;
  // Reloading overwrites SoundOn with the stored 0, which is why the stored music setting is now
  // read as off.
  state.Load(IniPath());
  EXPECT_FALSE(state.MusicOn);
}

// A blank path saves to IniPath. Saving to another path writes type 5 there and leaves the default
// file's type at 0.
TEST_F(GameStateTest, SaveToABlankPathUsesIniPathAndOtherPathsAsGiven) {
  GameState state(IniPath());
  state.Save(" ");
  EXPECT_EQ(Read("Common", "GameType"), "0");
  const std::string other = Folder() + "other.ini";
  state.GameType = 5;
  state.Save(other);
  EXPECT_EQ(TIniFile(other).ReadString("Common", "GameType", ""), "5");
  EXPECT_EQ(Read("Common", "GameType"), "0");
}

TEST_F(GameStateTest, RefusedWriteThrows) {
  // The folder "missing" does not exist, so the file cannot be written and Save throws
  // EIniFileException.
  GameState state(Folder() + "missing/dropla.ini");
  EXPECT_THROW(state.Save(), EIniFileException);
}

// SetGameType stores the new type under [Common] and then reloads the fields from [GameType5],
// giving size 2, speed 1 and no diagonal.
TEST_F(GameStateTest, SetGameTypeReadsTheNewTypesSection) {
  WriteIni("[Common]\nGameType=0\n[GameType5]\nTournament=0\nSize=2\nSpeed=1\nDiagonal=0\n");
  GameState state(IniPath());
  state.Tournament = false;
  state.Size = 0;
  state.SetGameType(5);
  EXPECT_EQ(Read("Common", "GameType"), "5");
  EXPECT_EQ(state.GameType, 5);
  EXPECT_FALSE(state.Tournament);
  EXPECT_EQ(state.GetSize(), 2);
  EXPECT_EQ(state.GetSpeed(), 1);
  EXPECT_FALSE(state.GetDiagonal());
}

// Type 17 is out of range, so both the stored type and the field end as 0.
TEST_F(GameStateTest, SetGameTypeOutOfRangeEndsAsTypeZero) {
  WriteIni("[Common]\nGameType=3\n");
  GameState state(IniPath());
  state.SetGameType(17);
  EXPECT_EQ(Read("Common", "GameType"), "0");
  EXPECT_EQ(state.GameType, 0);
}

// The comparison goes through the accessor. A field of 9 reads as 0, so SetGameType(0) counts as
// no change: no file is written and the fields stay as they were.
TEST_F(GameStateTest, SetGameTypeToTheCurrentTypeWritesNothing) {
  GameState state(IniPath());
  state.GameType = 9;  // reads as 0
  state.Size = 2;
  state.SetGameType(0);
  EXPECT_FALSE(std::filesystem::exists(IniPath()));
  EXPECT_EQ(state.GameType, 9);
  EXPECT_EQ(state.Size, 2);
}

// Assignment copies the source's accessor values. Type 7 becomes 0, and the tournament forces size
// 1 and speed 6, with the diagonal on for type 0 although the source field is false. MusicOn,
// IniPath and the speed adjustment stay as the target had them.
TEST_F(GameStateTest, AssignmentClampsAndKeepsTheTargetsOwnFields) {
  GameState source;
  source.Tournament = true;
  source.GameType = 7;
  source.Size = 0;
  source.Speed = 2;
  source.Diagonal = false;
  source.DropDown = true;
  source.ShowNext = true;
  source.SoundOn = true;
  source.MusicOn = true;
  source.IniPath = "elsewhere.ini";

  GameState target;
  target.Speed = 3;
  target.SetSpeedAdjust(4);
  target.MusicOn = false;
  const std::string ownPath = target.IniPath;
  target = source;

  EXPECT_EQ(target.GameType, 0);
  EXPECT_TRUE(target.Tournament);
  EXPECT_EQ(target.Size, 1);
  EXPECT_EQ(target.Speed, 6);
  EXPECT_TRUE(target.Diagonal);
  EXPECT_TRUE(target.DropDown);
  EXPECT_TRUE(target.ShowNext);
  EXPECT_TRUE(target.SoundOn);
  EXPECT_FALSE(target.MusicOn);
  EXPECT_EQ(target.IniPath, ownPath);
  // The tournament is turned off first because under a tournament the adjustment reads 0, which
  // would hide the kept value of 4.
  target.Tournament = false;
  EXPECT_EQ(target.GetSpeedAdjust(), 4);
}

}  // namespace
