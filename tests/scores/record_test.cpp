/*
 * Tests the fixed layout of a score record: a 32-byte head with status, score, game type, an
 * eight-byte date at offsets 4 to 11 and a name field, followed by a free text tail. It checks the
 * accessors and setters against bytes built by MakeRecord. It also covers how short texts are
 * padded, how KeptName cuts names and converts them to a one-byte code page, how scores are
 * clamped to sixteen signed bits and how a non-finite date is read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Crc32.h"
#include "ScoreRecord.h"
#include "ScoreTestSupport.h"

namespace scores {
namespace {
using test::FromHex;
using test::MakeRecord;
using test::May12At2105;

// The CRC over the 32-byte head is pinned, so any change to the head's layout shows up here.
TEST(ScoreRecordLayout, FieldsStandAtTheirOffsetsLittleEndian) {
  const std::string record = MakeRecord(2, 13, 2, May12At2105, "Zo\xEB", "Size=Big");
  EXPECT_EQ(record, FromHex("020d00021cc7711cfc13e2405a6feb0000000000000000000000000000000000") +
                        "Size=Big");
  EXPECT_EQ(Crc32Buffer(record.data(), 32), 0x32F027C0u);
  const ScoreRecord r(record);
  EXPECT_EQ(r.Status(), rsNotPublished);
  EXPECT_EQ(r.Score(), 13);
  EXPECT_EQ(r.GameType(), 2);
  EXPECT_EQ(RecordDate(record), May12At2105);
  EXPECT_EQ(RecordName(record), "Zo\xEB");
  EXPECT_EQ(RecordTail(record), "Size=Big");
}

// Any text shorter than 32 bytes reads as an all-zero head, and a setter first pads it to 32
// bytes: 3 bytes plus 29 zeros.
TEST(ScoreRecordLayout, ShortTextReadsAsBlankRecord) {
  const ScoreRecord r(std::string(31, '\x07'));
  EXPECT_EQ(r.Text(), std::string(32, '\0'));
  EXPECT_EQ(RecordName(std::string(5, 'x')), "");
  EXPECT_EQ(RecordTail(std::string(32, 'x')), "");
  std::string tooShort = "abc";
  SetRecordScore(tooShort, 5);
  EXPECT_EQ(tooShort, FromHex("000500") + std::string(29, '\0'));
}

// Of the 25 letters, 19 are kept and byte 31 stays zero. Trimming removes blanks and control
// characters at both ends but keeps the inner space.
TEST(ScoreRecordLayout, NameKeepsNineteenBytesAndLosesBlanksAtItsEnds) {
  std::string record = MakeRecord(0, 1, 0, 0, "ABCDEFGHIJKLMNOPQRSTUVWXY");
  EXPECT_EQ(RecordName(record), "ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(record[31], '\0');
  SetRecordName(record, " \t Bo b\x01 ");
  EXPECT_EQ(RecordName(record), "Bo b");
}

struct KeptNameCase {
  std::string_view utf8;
  std::string_view kept;
};

class KeptNameTest : public testing::TestWithParam<KeptNameCase> {};

// Characters, not bytes, count, and one the code page lacks is one '?'.
TEST_P(KeptNameTest, IsWhatTheNameFieldHolds) {
  // The stored name is the kept text after control trimming. For example, "Eighteen character X"
  // keeps 19 characters ending in a space, and the trim then drops that space.
  EXPECT_EQ(KeptName(GetParam().utf8), GetParam().kept);
  std::string record = MakeRecord(0, 1, 0, 0, "");
  SetRecordName(record, KeptName(GetParam().utf8));
  EXPECT_EQ(RecordName(record), TrimControl(GetParam().kept));
}

// The second case cuts a longer name to 19 characters and turns each character outside the code
// page into '?'. The emoji, four UTF-8 bytes, becomes a single '?'.
INSTANTIATE_TEST_SUITE_P(
    Names, KeptNameTest,
    testing::Values(KeptNameCase{"Zoë", "Zo\xEB"}, KeptNameCase{"Łukasz Wiśniewski-Kowalczyk", "?ukasz Wi?niewski-K"},
                    KeptNameCase{"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔ", "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD0\xD1\xD2"},
                    KeptNameCase{"😀 Bob", "? Bob"}, KeptNameCase{"Eighteen character X", "Eighteen character "},
                    KeptNameCase{"", ""}));

// SetRecordTail replaces the old tail, and a tail longer than MaxInfoLength is cut so that the
// record ends at MaxRecordSize.
TEST(ScoreRecordLayout, TailIsReplacedAndBounded) {
  std::string record = MakeRecord(0, 1, 0, 0, "a", "first");
  SetRecordTail(record, "x");
  EXPECT_EQ(RecordTail(record), "x");
  SetRecordTail(record, std::string(MaxInfoLength + 10, 'i'));
  EXPECT_EQ(record.size(), MaxRecordSize);
}

struct ScoreCase {
  int score;
  std::int16_t stored;
};

class RecordScore : public testing::TestWithParam<ScoreCase> {};

// Scores saturate instead of wrapping: 65536 would wrap to 0 but stores 32767, and -40000 stores
// -32768.
TEST_P(RecordScore, IsClampedToSixteenBits) {
  std::string record = MakeRecord(0, 0, 0, 0, "");
  SetRecordScore(record, GetParam().score);
  EXPECT_EQ(ScoreRecord(record).Score(), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Scores, RecordScore,
                         testing::Values(ScoreCase{13, 13}, ScoreCase{32767, 32767},
                                         ScoreCase{32768, 32767}, ScoreCase{65536, 32767},
                                         ScoreCase{100000, 32767}, ScoreCase{-5, -5},
                                         ScoreCase{-40000, -32768}));

// Writing NaN stores 0.0. A NaN already present in the bytes is kept by StoredDate, but RecordDate
// reads it as 0.0.
TEST(RecordDateValue, NonFiniteDatesReadAndStoreAsZero) {
  std::string record = MakeRecord(0, 1, 0, std::numeric_limits<double>::quiet_NaN(), "");
  EXPECT_EQ(ScoreRecord(record).StoredDate(), 0.0);
  for (int i = 4; i < 12; ++i) record[i] = '\xFF';  // a NaN bit pattern, as a file may hold
  EXPECT_TRUE(std::isnan(ScoreRecord(record).StoredDate()));
  EXPECT_EQ(RecordDate(record), 0.0);
}

}  // namespace
}  // namespace scores
