/*
 * Tests the score file: a stream XOR-scrambled with the RandomNext key stream of ScoreFileSeed,
 * holding one frame per record. Each frame is the record and a four-byte check, with every 0x0D
 * byte doubled, closed by a lone 0x0D terminator. Scramble applies or removes the key stream so
 * frames can be built or read in plain form, and Decode feeds bytes to ScoreFileDecoder and then
 * calls Finish. Round trips use SaveToFile and LoadFromFile on ScoreLists in a per-test folder.
 * The damage cases show the decoder dropping cut, altered, oversize or out-of-range frames while
 * keeping the rest, and filing each record by its game type.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <limits>

#include "Random.h"
#include "ScoreFile.h"
#include "ScoreTestSupport.h"
#include "support/FileSizeLimit.h"

namespace scores {
namespace {
using test::FromHex;
using test::MakeRecord;
using test::May12At2105;

// XOR with the key stream of seed: scrambles a plain stream or unscrambles a file.
std::string Scramble(std::string bytes, std::uint32_t seed = ScoreFileSeed) {
  // Reseeding first makes every call start the key stream from its beginning, so applying Scramble
  // twice with one seed returns the input.
  platform::RandomSeed(seed);
  for (char& b : bytes) b = static_cast<char>(b ^ (platform::RandomNext() & 0xFF));
  return bytes;
}

ScoreListArray Decode(std::string_view bytes) {
  ScoreListArray lists;
  ScoreFileDecoder decoder(lists);
  decoder.Feed(bytes);
  decoder.Finish();
  return lists;
}

// Encodes one record as the only content of list 0 and removes the key stream, giving that
// record's frame in plain form.
std::string PlainFrame(const std::string& record) {
  ScoreListArray lists;
  lists[0] = {record};
  return Scramble(EncodeScoreFile(lists));
}

std::string ReadFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  return file.readAll().toStdString();
}

// Pinning eight bytes of the key stream means any change to RandomSeed, RandomNext or
// ScoreFileSeed, which would make every saved file unreadable, fails here.
TEST(ScoreFileKeys, KeyStreamOfTheFileSeedIsFrozen) {
  EXPECT_EQ(Scramble(std::string(8, '\0')), FromHex("6B6553E464A49DD1"));
}

// The record's 0x0D byte is written twice, and a lone 0x0D ends the frame after the four-byte
// check. The scrambled bytes are pinned as well.
TEST(ScoreFileFrames, ZeroDByteIsDoubledAndTheFrameEndsInATerminator) {
  ScoreListArray lists;
  lists[2] = {MakeRecord(2, 13, 2, May12At2105, "Zo\xEB")};
  const std::string file = EncodeScoreFile(lists);
  EXPECT_EQ(Scramble(file), FromHex("020d0d00021cc7711cfc13e2405a6feb0000000000000000000000000000000000"
                                    "c027f0320d"));
  EXPECT_EQ(file, FromHex("69685ee466b85aa015c61f63658c7b10776e321d34ea8be4ba0fc8fb91ad3083a7cc2fd1fe"
                          "98"));
  EXPECT_EQ(Decode(file), lists);
}

// Feeding one byte at a time splits doubled 0x0D pairs across calls, so the decoder must keep
// state between Feed calls. A name of "\r\r" and a score of 0x0D0D put several pairs in a row.
TEST(ScoreFileFrames, PiecesOfAnySizeDecodeAlike) {
  ScoreListArray lists;
  lists[1] = {MakeRecord(0, 13, 1, 13.0, "\r\r"), MakeRecord(1, 0x0D0D, 1, 2.0, "b")};
  const std::string file = EncodeScoreFile(lists);
  ScoreListArray decoded;
  ScoreFileDecoder decoder(decoded);
  for (const char b : file) decoder.Feed(std::string_view(&b, 1));
  decoder.Finish();
  EXPECT_EQ(decoded, lists);
}

class ScoreFileRoundTrip : public test::ScoreFolderTest {};

// An empty table saves as a zero-length file, and loading replaces the lists already in memory
// instead of adding to them.
TEST_F(ScoreFileRoundTrip, EmptyTableIsAnEmptyFile) {
  ASSERT_TRUE(SaveToFile());
  EXPECT_EQ(ReadFile(ScoreFilePath()), "");
  ScoreLists[0] = {MakeRecord(0, 1, 0, 0, "gone")};
  LoadFromFile();
  EXPECT_EQ(ScoreLists, ScoreListArray{});
}

// Each list gets 20 records with statuses 0 to 2, a 0x0D in every name and both kinds of tail, and
// the order within each list must survive.
TEST_F(ScoreFileRoundTrip, EveryListComesBackInItsOrder) {
  ScoreListArray table;
  for (int type = 0; type < GameTypeCount; ++type)
    for (int i = 1; i <= 20; ++i)
      table[type].push_back(MakeRecord(i % 3, i * 13 + type, type, 36000.0 + i / 13.0,
                                       "P\r" + std::to_string(i), i % 2 ? "Size=Big, Speed=Fast" : ""));
  ScoreLists = table;
  ASSERT_TRUE(SaveToFile());
  ScoreLists = {};
  LoadFromFile();
  EXPECT_EQ(ScoreLists, table);
}

// A missing file is not an error; loading simply clears the lists.
TEST_F(ScoreFileRoundTrip, MissingFileGivesEmptyLists) {
  ScoreLists[3] = {MakeRecord(0, 1, 3, 0, "gone")};
  LoadFromFile();
  EXPECT_EQ(ScoreLists, ScoreListArray{});
}

// A folder path that does not exist makes the save fail without creating the file.
TEST_F(ScoreFileRoundTrip, FolderThatCannotHoldTheFileFailsTheSave) {
  platform::SetDataFolderForTests(folder_.filePath("missing").toStdString());
  ScoreLists[0] = {MakeRecord(0, 1, 0, 0, "a")};
  EXPECT_FALSE(SaveToFile());
  EXPECT_EQ(ReadFile(ScoreFilePath()), "<missing>");
}

// The 2001 records need far more than 4096 bytes, so the write fails part way. The old file must
// still be whole, which means the save may not damage it before the new content is complete.
TEST_F(ScoreFileRoundTrip, FailedWriteKeepsTheOldFile) {
  ScoreLists[0] = {MakeRecord(0, 1, 0, 0, "old")};
  ASSERT_TRUE(SaveToFile());
  const std::string old = ReadFile(ScoreFilePath());
  for (int i = 0; i < 2000; ++i) ScoreLists[0].push_back(MakeRecord(0, 5, 0, i, "new"));

  // Files of this process may not grow past 4 KiB while saving.
  bool savedOk = true;
  {
    // The limit lasts only for this scope, around the single SaveToFile call. Checking Active
    // keeps the test from passing where no limit could be set.
    FileSizeLimit limit(4096);
    ASSERT_TRUE(limit.Active());
    savedOk = SaveToFile();
  }

  EXPECT_FALSE(savedOk);
  EXPECT_EQ(ReadFile(ScoreFilePath()), old);
  LoadFromFile();
  EXPECT_EQ(ScoreLists[0], (ScoreList{MakeRecord(0, 1, 0, 0, "old")}));
}

const std::string A = MakeRecord(2, 300, 0, May12At2105, "Anna");
const std::string B = MakeRecord(0, 13, 0, 36000.5, "Bert", "Size=Small, Speed=Slow");
const std::string C = MakeRecord(1, 77, 3, 37000.25, "Cleo");

std::string Table(std::initializer_list<std::string> list0, std::initializer_list<std::string> list3 = {}) {
  ScoreListArray lists;
  lists[0] = list0;
  lists[3] = list3;
  return EncodeScoreFile(lists);
}

// Writes bits into the eight date bytes at offsets 4 to 11, least significant byte first.
std::string WithDateBits(std::string record, std::uint64_t bits) {
  for (int i = 0; i < 8; ++i) record[4 + i] = static_cast<char>(bits >> (8 * i));
  return record;
}

struct BadFileCase {
  const char* what;
  std::function<std::string()> file;
  ScoreList list0;
  ScoreList list3;
};

class ScoreFileDamage : public testing::TestWithParam<BadFileCase> {};

// Lists 1, 2, 4 and 5 stay empty in every case, so no damaged frame lands in a list it was not
// written to.
TEST_P(ScoreFileDamage, DropsOnlyTheDamagedFrames) {
  const ScoreListArray lists = Decode(GetParam().file());
  EXPECT_EQ(lists[0], GetParam().list0);
  EXPECT_EQ(lists[3], GetParam().list3);
  for (int type : {1, 2, 4, 5}) EXPECT_TRUE(lists[type].empty());
}

// This is the length of A's frame, and so the offset of B's first byte in a file that starts with
// A; frame lengths are the same scrambled or not.
const std::size_t ACut = PlainFrame(A).size();

// The last case stores C, of game type 3, in list 0, and the decoder files it under its own type.
INSTANTIATE_TEST_SUITE_P(
    Files, ScoreFileDamage,
    testing::Values(
        BadFileCase{"cut inside the second frame",
                    [] { return Table({A, B}, {C}).substr(0, ACut + 5); }, {A}, {}},
        BadFileCase{"cut before the last terminator",
                    [] {
                      std::string file = Table({A, B});
                      // Dropping the final terminator leaves B's frame unterminated, so only A is
                      // decoded.
                      file.pop_back();
                      return file;
                    },
                    {A}, {}},
        BadFileCase{"flipped byte in the second frame",
                    [] {
                      std::string file = Table({A, B}, {C});
                      // A flipped byte inside B fails only B's check, and the next terminator
                      // starts C's frame afresh.
                      file[ACut + 3] ^= 0x40;
                      return file;
                    },
                    {A}, {C}},
        BadFileCase{"flipped first terminator joins two frames",
                    [] {
                      std::string file = Table({A, B}, {C});
                      // ACut - 1 is A's terminator. Without it, A and B read as one frame that
                      // fails, so both are lost.
                      file[ACut - 1] ^= 0x01;
                      return file;
                    },
                    {}, {C}},
        BadFileCase{"removed byte in the second frame",
                    [] {
                      std::string file = Table({A, B}, {C});
                      // Removing a byte shifts every later byte against the key stream, so B and
                      // everything after it unscramble wrongly and C is lost too.
                      file.erase(ACut + 3, 1);
                      return file;
                    },
                    {A}, {}},
        BadFileCase{"added byte in the second frame",
                    [] {
                      std::string file = Table({A, B}, {C});
                      // An inserted byte shifts the key stream just as a removal does, so C is
                      // lost with B.
                      file.insert(ACut + 3, 1, 'x');
                      return file;
                    },
                    {A}, {}},
        BadFileCase{"written under another seed",
                    [] { return Scramble(Scramble(Table({A, B}, {C})), 12345u); }, {}, {}},
        BadFileCase{"frames of three bytes and of the check alone",
                    [] { return Scramble("abc\r" + PlainFrame(A) + PlainFrame("") + PlainFrame(C)); },
                    {A}, {C}},
        BadFileCase{"oversize frame between records",
                    [] {
                      // A run of 100000 bytes with no terminator is a frame too long to be a
                      // record. It is dropped, and C after it is kept.
                      return Scramble(PlainFrame(A) + std::string(100000, 'x') + "\r" + PlainFrame(C));
                    },
                    {A}, {C}},
        BadFileCase{"record longer than the largest valid one",
                    [] {
                      // A record one byte past the largest valid size is dropped, and B after it
                      // is kept.
                      std::string longRecord = A;
                      longRecord.append(MaxInfoLength + 1, 'i');
                      return Table({longRecord, B});
                    },
                    {B}, {}},
        BadFileCase{"unterminated frame at the end",
                    [] { return Scramble(PlainFrame(A) + std::string(1 << 20, 'y')); }, {A}, {}},
        BadFileCase{"records whose fields are out of range",
                    [] {
                      // Each record in the middle has one field out of range (type 6 or -1, status
                      // 3 or -1, score 0 or -5) or is one byte short of 32. Each is dropped, while
                      // A, B and C around them survive.
                      return Table({A, MakeRecord(0, 5, 6, 0, "type6"), MakeRecord(3, 5, 0, 0, "st3"),
                                    MakeRecord(-1, 5, 0, 0, "st-1"), MakeRecord(0, 0, 0, 0, "zero"),
                                    MakeRecord(0, -5, 0, 0, "neg"), MakeRecord(0, 5, -1, 0, "type-1"),
                                    std::string(31, '\x01'), B},
                                   {C});
                    },
                    {A, B}, {C}},
        BadFileCase{"records whose date is not a finite number",
                    [] {
                      // A quiet NaN and both infinities in the date field each cause the record to
                      // be dropped.
                      return Table({WithDateBits(A, 0x7FF8000000000000u),
                                    WithDateBits(A, 0x7FF0000000000000u),
                                    WithDateBits(A, 0xFFF0000000000000u), B});
                    },
                    {B}, {}},
        BadFileCase{"list decided by the game type",
                    [] { return Table({C, A}); }, {A}, {C}}));

}  // namespace
}  // namespace scores
