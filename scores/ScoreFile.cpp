/*
 * Turns the score lists into the bytes of the score file and back. EncodeScoreFile frames each
 * record with its CRC, doubles terminator bytes and scrambles every output byte with the shared
 * generator. ScoreFileDecoder unscrambles byte by byte, splits frames with a one-byte look-ahead
 * (afterTerminator_) and checks each frame before it reaches a list. Both seed the generator
 * first, so they draw the same sequence only when the decoder gets the file's bytes in order.
 * SaveToFile and LoadFromFile connect these to the file and the global ScoreLists.
 */
#include "ScoreFile.h"

#include <QFile>
#include <QtEndian>
#include <array>
#include <cmath>
#include <exception>

#include "AppFolder.h"
#include "AtomicFile.h"
#include "Crc32.h"
#include "LogError.h"
#include "Random.h"
#include "ScoreRecord.h"

namespace scores {
namespace {
constexpr char Terminator = 0x0D;
constexpr std::size_t CheckSize = 4;
constexpr std::size_t MaxFrameSize = MaxRecordSize + CheckSize;

// XOR with the same value undoes itself, so one function serves both ways. Each call draws one
// generator value, so any other draw between seeding and the last byte shifts every later byte.
char Scramble(char c) { return static_cast<char>(c ^ (platform::RandomNext() & 0xFF)); }

std::uint32_t Crc(std::string_view bytes) {
  return Crc32Buffer(bytes.data(), static_cast<int>(bytes.size()));
}

bool IsValidRecord(const std::string& record) {
  const ScoreRecord r(record);
  return r.GameType() >= 0 && r.GameType() < GameTypeCount && r.Score() > 0 &&
         r.Status() >= rsTraining && r.Status() <= rsNotPublished && std::isfinite(r.StoredDate());
}
}  // namespace

std::string ScoreFilePath() { return platform::DataFolder() + ScoreFileName; }

std::string EncodeScoreFile(const ScoreListArray& lists) {
  platform::RandomSeed(ScoreFileSeed);
  std::string out;
  for (const ScoreList& list : lists) {
    for (const std::string& record : list) {
      std::string content = record + std::string(CheckSize, '\0');
      qToLittleEndian<quint32>(Crc(record), content.data() + record.size());
      for (const char b : content) {
        // A 0x0D in the content is written twice, each copy scrambled with its own value.
        if (b == Terminator) out += Scramble(Terminator);
        out += Scramble(b);
      }
      out += Scramble(Terminator);
    }
  }
  return out;
}

ScoreFileDecoder::ScoreFileDecoder(ScoreListArray& lists) : lists_(lists) {
  platform::RandomSeed(ScoreFileSeed);
}

void ScoreFileDecoder::Feed(std::string_view bytes) {
  for (const char b : bytes) Take(Scramble(b));
}

void ScoreFileDecoder::Finish() {
  if (afterTerminator_) EndFrame();
  afterTerminator_ = false;
  frame_.clear();
  overlong_ = false;
}

// A terminator is held until the next byte: 0x0D 0x0D puts one 0x0D into the frame, while 0x0D
// followed by any other byte ends the frame, and that byte starts the next one.
void ScoreFileDecoder::Take(char plain) {
  if (afterTerminator_) {
    afterTerminator_ = false;
    if (plain == Terminator) {
      Append(Terminator);
      return;
    }
    EndFrame();
  }
  if (plain == Terminator)
    afterTerminator_ = true;
  else
    Append(plain);
}

// Bytes past MaxFrameSize (287 + 4 = 291) are not stored; the frame is only marked, and it is
// dropped when it ends.
void ScoreFileDecoder::Append(char plain) {
  if (frame_.size() < MaxFrameSize)
    frame_ += plain;
  else
    overlong_ = true;
}

void ScoreFileDecoder::EndFrame() {
  // A body shorter than 32 bytes reads as the blank record, whose score of 0 fails IsValidRecord.
  if (!overlong_ && frame_.size() >= CheckSize) {
    const std::string_view frame(frame_);
    const std::string record(frame.substr(0, frame.size() - CheckSize));
    if (Crc(record) == qFromLittleEndian<quint32>(frame.data() + record.size()) &&
        IsValidRecord(record))
      lists_[static_cast<std::size_t>(ScoreRecord(record).GameType())].push_back(record);
  }
  frame_.clear();
  overlong_ = false;
}

bool SaveToFile() {
  try {
    return platform::WriteFileAtomically(ScoreFilePath(), EncodeScoreFile(ScoreLists));
  } catch (const std::exception& e) {
    LogError("scores::SaveToFile", e.what());
    return false;
  }
}

void LoadFromFile() {
  // Clearing comes first, so a missing file, or one that fails to open, leaves every list empty.
  for (ScoreList& list : ScoreLists) list.clear();
  QFile file(QString::fromStdString(ScoreFilePath()));
  if (!file.open(QIODevice::ReadOnly)) return;
  try {
    ScoreFileDecoder decoder(ScoreLists);
    std::array<char, 1 << 16> buffer;
    qint64 read = 0;
    while ((read = file.read(buffer.data(), static_cast<qint64>(buffer.size()))) > 0)
      decoder.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(read)));
    decoder.Finish();
  } catch (const std::exception& e) {
    // Records decoded before a failure stay in the lists.
    LogError("scores::LoadFromFile", e.what());
  }
}

}  // namespace scores
