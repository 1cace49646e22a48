/*
 * Tests writing and reading a saved game file in a temporary folder. It covers the round trip
 * through ReadSavedGameFile, the result codes for a missing and a truncated file, and trailing
 * bytes that are ignored. It also checks that a failed write leaves the earlier file in place and
 * no other file behind.
 */
#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SavedGameFile.h"
#include "SavedGameSample.h"
#include "support/FileSizeLimit.h"

namespace {

class SavedGameFileTest : public testing::Test {
 protected:
  // Paths point into Dir, a folder removed together with the fixture.
  std::string Path(const std::string& name) const { return Dir.path().toStdString() + "/" + name; }
  void WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream(Path(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<char> ReadBytes(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  QTemporaryDir Dir;
};

TEST_F(SavedGameFileTest, WrittenGameReadsBack) {
  ASSERT_TRUE(WriteSavedGameFile(Path("game.odc"), ClassicSample()));
  const SavedGameReadResult read = ReadSavedGameFile(Path("game.odc"));
  ASSERT_EQ(read.Result, SavedGameReadResult::Loaded);
  // Comparing the encoded bytes checks every field without comparing field by field.
  EXPECT_EQ(EncodeSavedGame(read.Game), EncodeSavedGame(ClassicSample()));
}

TEST_F(SavedGameFileTest, LongFileLoadsAndItsTailIsIgnored) {
  std::vector<std::uint8_t> bytes = EncodeSavedGame(ClassicSample());
  // Adds 100,000 extra bytes after a complete game.
  bytes.resize(bytes.size() + 100'000, 0x55);
  WriteBytes("long.odc", bytes);
  EXPECT_EQ(ReadSavedGameFile(Path("long.odc")).Result, SavedGameReadResult::Loaded);
}

TEST_F(SavedGameFileTest, MissingFileIsToldApartFromADamagedOne) {
  EXPECT_EQ(ReadSavedGameFile(Path("none.odc")).Result, SavedGameReadResult::CannotOpen);
  std::vector<std::uint8_t> bytes = EncodeSavedGame(ClassicSample());
  // Cutting the file to 200 bytes leaves one that opens but fails the format check, unlike a
  // missing file.
  bytes.resize(200);
  WriteBytes("short.odc", bytes);
  EXPECT_EQ(ReadSavedGameFile(Path("short.odc")).Result, SavedGameReadResult::BadFormat);
}

TEST_F(SavedGameFileTest, SaveIntoAMissingFolderFails) {
  EXPECT_FALSE(WriteSavedGameFile(Path("missing/game.odc"), ClassicSample()));
}

// A file-size limit makes the write itself fail, whoever runs the test.
TEST_F(SavedGameFileTest, FailedWriteKeepsTheOldFile) {
  ASSERT_TRUE(WriteSavedGameFile(Path("game.odc"), ClassicSample()));
  const std::vector<char> old = ReadBytes("game.odc");

  SavedGame other = ClassicSample();
  other.Header.Score = 9999;
  bool written = true;
  {
    // The limit holds only inside this block, so the reads below are not limited. At 64 bytes it
    // is below the size of an encoded game of at least 101 header bytes.
    FileSizeLimit limit(64);
    ASSERT_TRUE(limit.Active());
    written = WriteSavedGameFile(Path("game.odc"), other);
  }

  EXPECT_FALSE(written);
  EXPECT_EQ(ReadBytes("game.odc"), old);
  // Exactly one entry remains in the folder, so the failed write left no extra file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir.path().toStdString()),
                          std::filesystem::directory_iterator()),
            1);
}

}  // namespace
