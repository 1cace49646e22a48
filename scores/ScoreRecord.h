#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One result of the score table. A record is a byte string of at least 32
// bytes, stored in the score file exactly as it stands, so its layout is fixed:
//   0      status (signed byte, RecordStatus)
//   1..2   score, signed 16 bits, little-endian
//   3      game type (signed byte, 0 to 5)
//   4..11  date and time, IEEE 754 double, little-endian (days since 1899-12-30)
//   12..31 player name in Windows-1252, zero-filled; byte 31 is always 0
//   32..   info text, no terminator
// Every field is read and written byte by byte, never through a struct.
namespace scores {

enum RecordStatus : std::int8_t {
  rsTraining = 0,
  rsPublished = 1,
  rsNotPublished = 2,
};

inline constexpr std::size_t RecordHeadSize = 32;
inline constexpr std::size_t RecordNameSize = 20;
// Byte 31 is always 0, so a name keeps 19 characters.
inline constexpr std::size_t MaxNameLength = RecordNameSize - 1;
// Longest info text a record keeps; it bounds the frames of the score file.
inline constexpr std::size_t MaxInfoLength = 255;
inline constexpr std::size_t MaxRecordSize = RecordHeadSize + MaxInfoLength;

class ScoreRecord {
 public:
  // The blank record: 32 zero bytes.
  ScoreRecord();
  // A copy of text when it is at least 32 bytes long, else the blank record.
  explicit ScoreRecord(std::string_view text);

  const std::string& Text() const { return text_; }

  std::int8_t Status() const;
  void SetStatus(std::int8_t status);
  std::int16_t Score() const;
  void SetScore(int score);
  std::int8_t GameType() const;
  void SetGameType(std::int8_t gameType);
  // The stored double exactly as it stands, which may be any bit pattern.
  double StoredDate() const;
  void SetDate(double dateTime);
  void SetName(std::string_view name);
  void SetTail(std::string_view info);

 private:
  std::string text_;
};

// The date of the record, a stored value that is not a finite number reading
// as 0.0 so that sorting and date formatting always see a number.
double RecordDate(const std::string& record);
// The name field without the characters of code 32 or lower at both ends.
std::string RecordName(const std::string& record);
// The bytes from offset 32 to the end.
std::string RecordTail(const std::string& record);

// The setters turn a text shorter than 32 bytes into the blank record first.
// Scores beyond the 16-bit range are clamped to it, never wrapped.
void SetRecordScore(std::string& record, int score);
// Keeps the first 19 bytes of name; the rest of the field becomes 0.
void SetRecordName(std::string& record, std::string_view name);
// A value that is not a finite number is stored as 0.0.
void SetRecordDate(std::string& record, double dateTime);
// Cuts the record to its 32-byte head and appends at most MaxInfoLength bytes of info.
void SetRecordTail(std::string& record, std::string_view info);

// What a record keeps of a player's name given in UTF-8: its first
// MaxNameLength characters, each as its Windows-1252 byte and '?' where the
// code page has none, as the score file has always stored names. The name
// dialog shows, offers and remembers names through it, so that the name the
// player sees is the name that is saved.
std::string KeptName(std::string_view utf8);

// Removes the characters of code 32 or lower from both ends, as the class library's Trim.
std::string_view TrimControl(std::string_view text);

}  // namespace scores
