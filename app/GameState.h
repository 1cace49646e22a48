#pragma once

#include <cstdint>
#include <string>

// The player's settings of Dropla, kept in "dropla.ini". The numeric fields
// hold whatever was read or set; every reader goes through the accessors,
// which apply the out-of-range rules and the fixed rules of a tournament game.
class GameState {
 public:
  // Game types: 0 and 1 hexagons, 2 and 3 squares, 4 and 5 triangles, with
  // four-cell pieces for the even and five-cell pieces for the odd ones.
  static constexpr std::int32_t GameTypeCount = 6;
  static constexpr std::int32_t TournamentSize = 1;
  static constexpr std::int32_t TournamentSpeed = 6;

  // Reads the record from path (an empty path only sets IniPath).
  explicit GameState(const std::string& path = {});
  GameState(const GameState&) = delete;
  // Copies through the accessors; the target keeps its own MusicOn,
  // SpeedAdjust and IniPath.
  GameState& operator=(const GameState& source);

  bool Tournament = false;
  bool DropDown = false;
  bool Diagonal = false;
  bool SoundOn = false;
  bool MusicOn = false;
  bool ShowNext = false;
  std::int32_t GameType = 0;
  std::int32_t Size = 0;
  std::int32_t Speed = 0;
  std::string IniPath;

  // The rules of the accessors for a raw type or training size, for readers
  // that hold the value without a record (a saved game's header).
  static constexpr std::int32_t ValidGameType(std::int32_t type) {
    return type >= 0 && type < GameTypeCount ? type : 0;
  }
  static constexpr std::int32_t ValidSize(std::int32_t size) {
    return size >= 0 && size <= 2 ? size : TournamentSize;
  }
  // Square boards move straight sideways in a tournament; the others diagonally.
  static constexpr bool TournamentDiagonal(std::int32_t type) {
    const std::int32_t valid = ValidGameType(type);
    return valid != 2 && valid != 3;
  }

  std::int32_t GetGameType() const { return ValidGameType(GameType); }
  std::int32_t GetSize() const { return Tournament ? TournamentSize : ValidSize(Size); }
  std::int32_t GetSpeed() const {
    if (Tournament) return TournamentSpeed;
    return Speed >= 0 && Speed <= 6 ? Speed : TournamentSpeed;
  }
  bool GetDiagonal() const { return Tournament ? TournamentDiagonal(GameType) : Diagonal; }
  std::int32_t GetSpeedAdjust() const { return Tournament || GetSpeed() == 0 ? 0 : SpeedAdjust; }
  // Judged by the current Tournament and Speed: set those first.
  void SetSpeedAdjust(std::int32_t value) {
    SpeedAdjust = Tournament || GetSpeed() == 0 ? 0 : value;
  }

  // "GameType0" to "GameType5", after GetGameType.
  std::string TypeSectionName() const;

  // Sets IniPath (path, or the data folder's "dropla.ini" when path is blank)
  // and reads the record from path unless it is blank. SpeedAdjust stays.
  void Load(const std::string& path);
  // Writes to path, or to IniPath when path is blank. A refused write throws
  // EIniFileException.
  void Save(const std::string& path = {}) const;
  // Switches to another type: stores it as the current type at once and
  // reads the record back, so the new type's own section takes effect.
  void SetGameType(std::int32_t type);

 private:
  std::int32_t SpeedAdjust = 0;
};
