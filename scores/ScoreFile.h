#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ScoreLists.h"

// "score.dat": one frame per record, list 0 first, in list order. A frame is
// the record's bytes and their CRC-32 (least significant byte first), each
// 0x0D of it doubled, then one 0x0D as terminator. Every byte of the file is
// XORed with the low byte of the next value of the shared random generator,
// seeded with ScoreFileSeed at the start of every save and every load.
namespace scores {

inline constexpr std::uint32_t ScoreFileSeed = 0x2F6B1D3Au;
inline constexpr char ScoreFileName[] = "score.dat";

// The score file in the data folder.
std::string ScoreFilePath();

// The file's bytes for the lists.
std::string EncodeScoreFile(const ScoreListArray& lists);

// Reads file bytes in pieces of any size and appends every accepted record to
// the list of its game type. A frame is accepted when its CRC matches and its
// record has game type 0 to 5, a score above 0, status 0 to 2 and a finite
// date; any other frame is dropped. A frame longer than the largest valid
// record is dropped without being held, as are bytes after the last terminator.
class ScoreFileDecoder {
 public:
  // Seeds the shared generator.
  explicit ScoreFileDecoder(ScoreListArray& lists);
  void Feed(std::string_view bytes);
  // The end of the file: completes a frame whose terminator was the last byte.
  void Finish();

 private:
  void Take(char plain);
  void Append(char plain);
  void EndFrame();

  ScoreListArray& lists_;
  std::string frame_;
  bool overlong_ = false;
  bool afterTerminator_ = false;
};

// Writes all lists through a temporary file that replaces the old one only
// when complete, so a failed save leaves the old file whole. False when the
// file could not be opened or written (the caller shows "Cannot save file!").
bool SaveToFile();

// Replaces the lists with the records of the file. A missing or unreadable
// file gives empty lists; damaged frames are dropped without a message.
void LoadFromFile();

}  // namespace scores
