/*
 * Reads and writes the player's settings in an INI file. A common section holds the game type and
 * the switches, and each game type has its own section for its tournament flag, size, speed,
 * preview and sideways mode. Load fixes the file path and picks which type section applies, and
 * Save writes the same keys back. SetGameType stores the new type in the file before reloading.
 */
#include "GameState.h"

#include <QString>

#include "AppFolder.h"
#include "IniFile.h"
#include "Zazoza.h"

namespace {
const std::string CommonSection = "Common";

// A path of only whitespace counts as blank.
bool IsBlank(const std::string& path) { return QString::fromStdString(path).trimmed().isEmpty(); }
}  // namespace

GameState::GameState(const std::string& path) { Load(path); }

GameState& GameState::operator=(const GameState& source) {
  // In a tournament, the copied Size, Speed and Diagonal are the fixed tournament values, not the
  // source's raw ones.
  GameType = source.GetGameType();
  Tournament = source.Tournament;
  Size = source.GetSize();
  Speed = source.GetSpeed();
  Diagonal = source.GetDiagonal();
  DropDown = source.DropDown;
  ShowNext = source.ShowNext;
  SoundOn = source.SoundOn;
  return *this;
}

std::string GameState::TypeSectionName() const {
  return "GameType" + std::to_string(GetGameType());
}

void GameState::Load(const std::string& path) {
  const bool blank = IsBlank(path);
  IniPath = blank ? platform::DataFolder() + SharedTexts::IniFileName : path;
  // With a blank path, no field changes except IniPath.
  if (blank) return;

  const TIniFile ini(path);
  // The game type is read first because TypeSectionName picks the section from it.
  GameType = ini.ReadInteger(CommonSection, "GameType", 0);
  SoundOn = ini.ReadBool(CommonSection, "SoundOn", true);
  MusicOn = ini.ReadBool(CommonSection, "MusicOn", true);
  DropDown = ini.ReadBool(CommonSection, "DropDown", false);

  const std::string section = TypeSectionName();
  Tournament = ini.ReadBool(section, "Tournament", true);
  Size = ini.ReadInteger(section, "Size", TournamentSize);
  Speed = ini.ReadInteger(section, "Speed", TournamentSpeed);
  ShowNext = ini.ReadBool(section, "ShowNext", true);
  // The default follows the raw GameType just read, so a type of 2 or 3 gives false.
  Diagonal = ini.ReadBool(section, "Diagonal", TournamentDiagonal(GameType));
}

void GameState::Save(const std::string& path) const {
  TIniFile ini(IsBlank(path) ? IniPath : path);
  ini.WriteInteger(CommonSection, "GameType", GetGameType());
  ini.WriteBool(CommonSection, "DropDown", DropDown);
  ini.WriteBool(CommonSection, "SoundOn", SoundOn);
  // Music needs the sound switch: with sound off the next load reads it off.
  ini.WriteBool(CommonSection, "MusicOn", SoundOn && MusicOn);

  const std::string section = TypeSectionName();
  ini.WriteBool(section, "Tournament", Tournament);
  ini.WriteInteger(section, "Size", GetSize());
  ini.WriteInteger(section, "Speed", GetSpeed());
  ini.WriteBool(section, "ShowNext", ShowNext);
  ini.WriteBool(section, "Diagonal", GetDiagonal());
}

void GameState::SetGameType(std::int32_t type) {
  // The comparison is made after validation, so a type that maps to the current one changes
  // nothing; for example, 9 while at type 0.
  if (type == GetGameType()) return;
  GameType = type;
  // The type is written first because Load reads GameType back from the file. Load then replaces
  // all the loaded fields with the values saved for the new type.
  TIniFile(IniPath).WriteInteger(CommonSection, "GameType", GetGameType());
  Load(IniPath);
}
