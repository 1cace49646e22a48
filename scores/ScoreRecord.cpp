/*
 * Reads and writes the fields of a record byte string at fixed offsets, little-endian, without any
 * struct. ScoreRecord works on its own copy and replaces a text under 32 bytes by the blank
 * record, so every offset it reads stays inside the string. The free Set functions change a
 * caller's string in place through Head, which makes the same replacement. Getters return raw
 * stored values, while RecordDate and the setters turn non-finite dates into 0.0, and the setters
 * clamp scores and bound name and tail lengths.
 */
#include "ScoreRecord.h"

#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "CodePage.h"

namespace scores {
namespace {
constexpr std::size_t StatusOffset = 0;
constexpr std::size_t ScoreOffset = 1;
constexpr std::size_t GameTypeOffset = 3;
constexpr std::size_t DateOffset = 4;
constexpr std::size_t NameOffset = 12;

bool IsBlankOrControl(char c) { return static_cast<std::uint8_t>(c) <= 32; }

// A text too short to be a record is written to as the blank record, never past its end.
std::string& Head(std::string& record) {
  // The short text is replaced, not padded, so it loses every byte it had: a 10-byte string
  // becomes 32 zeros before the field is written.
  if (record.size() < RecordHeadSize) record.assign(RecordHeadSize, '\0');
  return record;
}
}  // namespace

ScoreRecord::ScoreRecord() : text_(RecordHeadSize, '\0') {}

ScoreRecord::ScoreRecord(std::string_view text)
    : text_(text.size() >= RecordHeadSize ? std::string(text) : std::string(RecordHeadSize, '\0')) {}

std::int8_t ScoreRecord::Status() const { return static_cast<std::int8_t>(text_[StatusOffset]); }

void ScoreRecord::SetStatus(std::int8_t status) { text_[StatusOffset] = static_cast<char>(status); }

std::int16_t ScoreRecord::Score() const {
  // Bytes 1 and 2 are read as they stand, so a negative score can come back; the score file
  // decoder drops records whose score is not above 0.
  return qFromLittleEndian<qint16>(text_.data() + ScoreOffset);
}

std::int8_t ScoreRecord::GameType() const { return static_cast<std::int8_t>(text_[GameTypeOffset]); }

void ScoreRecord::SetGameType(std::int8_t gameType) {
  text_[GameTypeOffset] = static_cast<char>(gameType);
}

void ScoreRecord::SetScore(int score) { SetRecordScore(text_, score); }

double ScoreRecord::StoredDate() const {
  return std::bit_cast<double>(qFromLittleEndian<quint64>(text_.data() + DateOffset));
}

void ScoreRecord::SetDate(double dateTime) { SetRecordDate(text_, dateTime); }

void ScoreRecord::SetName(std::string_view name) { SetRecordName(text_, name); }

void ScoreRecord::SetTail(std::string_view info) { SetRecordTail(text_, info); }

double RecordDate(const std::string& record) {
  const double date = ScoreRecord(record).StoredDate();
  // NaN or infinity reads as 0.0; any finite value passes through unchecked.
  return std::isfinite(date) ? date : 0.0;
}

std::string KeptName(std::string_view utf8) {
  std::string kept = ToCodePage(utf8);
  // The cut counts bytes of the converted string.
  if (kept.size() > MaxNameLength) kept.resize(MaxNameLength);
  return kept;
}

std::string_view TrimControl(std::string_view text) {
  const auto first = std::find_if_not(text.begin(), text.end(), IsBlankOrControl);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlankOrControl).base();
  // A text made only of such characters leaves first at or past last and gives the empty view.
  return first < last ? std::string_view(first, last) : std::string_view();
}

std::string RecordName(const std::string& record) {
  const ScoreRecord r(record);
  // The zero padding of the field counts as control characters and is trimmed along with the
  // blanks.
  return std::string(TrimControl(std::string_view(r.Text()).substr(NameOffset, RecordNameSize)));
}

std::string RecordTail(const std::string& record) {
  return record.size() > RecordHeadSize ? record.substr(RecordHeadSize) : std::string();
}

void SetRecordScore(std::string& record, int score) {
  // Clamping before the cast stores 40000 as 32767 and -40000 as -32768.
  const auto value = static_cast<qint16>(std::clamp<int>(
      score, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
  qToLittleEndian<qint16>(value, Head(record).data() + ScoreOffset);
}

void SetRecordName(std::string& record, std::string_view name) {
  Head(record);
  for (std::size_t i = 0; i < RecordNameSize; ++i)
    record[NameOffset + i] = i < name.size() ? name[i] : '\0';
  // Byte 31 is zeroed after the copy, so a name of 20 or more bytes keeps 19.
  record[NameOffset + RecordNameSize - 1] = '\0';
}

void SetRecordDate(std::string& record, double dateTime) {
  const auto bits = std::bit_cast<quint64>(std::isfinite(dateTime) ? dateTime : 0.0);
  qToLittleEndian<quint64>(bits, Head(record).data() + DateOffset);
}

void SetRecordTail(std::string& record, std::string_view info) {
  // Cutting to the head drops any earlier tail, and the 255-byte limit keeps the record within
  // MaxRecordSize, 287 bytes, the largest record the score file decoder accepts.
  Head(record).resize(RecordHeadSize);
  record.append(info.substr(0, MaxInfoLength));
}

}  // namespace scores
