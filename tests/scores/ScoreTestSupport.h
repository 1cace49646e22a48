/*
 * Shared helpers for the score tests: MakeRecord builds a record's stored text through
 * ScoreRecord, FromHex turns digit pairs into bytes, and ScoreFolderTest gives each test an empty
 * temporary data folder and cleared global score lists.
 */
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdint>
#include <string>
#include <string_view>

#include "AppFolder.h"
#include "ScoreLists.h"
#include "ScoreRecord.h"

namespace scores::test {

inline std::string MakeRecord(int status, int score, int gameType, double date,
                              std::string_view name, std::string_view tail = {}) {
  ScoreRecord record;
  // Status and game type are narrowed to 8 bits before they are stored.
  record.SetStatus(static_cast<std::int8_t>(status));
  record.SetScore(score);
  record.SetGameType(static_cast<std::int8_t>(gameType));
  record.SetDate(date);
  record.SetName(name);
  record.SetTail(tail);
  return record.Text();
}

inline std::string FromHex(std::string_view hex) {
  std::string bytes;
  // Reads two hex digits at a time; a final odd digit is skipped, and std::stoi throws on a pair
  // that is not hex.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return bytes;
}

// 2001-05-12 21:05.
inline constexpr double May12At2105 = 37023.0 + (21 * 60 + 5) / 1440.0;

// An empty data folder of its own and empty score lists for every test.
class ScoreFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    // The data folder is pointed at the temporary folder before the lists are cleared, and
    // TearDown points it back to the empty path.
    platform::SetDataFolderForTests(folder_.path().toStdString());
    for (ScoreList& list : ScoreLists) list.clear();
  }
  void TearDown() override { platform::SetDataFolderForTests(""); }

  QTemporaryDir folder_;
};

}  // namespace scores::test
