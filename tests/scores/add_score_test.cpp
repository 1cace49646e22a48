/*
 * Tests AddScore, which loads the score file, appends one record to the list of the given game
 * type and writes the file back, returning false when the write fails.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "AddScore.h"
#include "CodePage.h"
#include "ScoreFile.h"
#include "ScoreTestSupport.h"

namespace scores {
namespace {
using test::MakeRecord;
using test::May12At2105;

class AddScoreTest : public test::ScoreFolderTest {};

TEST_F(AddScoreTest, AppendsTheRecordAndWritesTheFile) {
  // The name is trimmed and stored in the code page; the second call has its flag set, so status 2
  // is stored, the score 40000 is capped at 32767 and the 25-letter name is cut to its first 19
  // letters.
  ASSERT_TRUE(AddScore(2, 120, false, "  Zoë Ærø  ", "Size=Big, Speed=Fast", May12At2105));
  ASSERT_TRUE(AddScore(2, 40000, true, "ABCDEFGHIJKLMNOPQRSTUVWXY", "", May12At2105 + 1));
  ScoreLists = {};
  LoadFromFile();
  EXPECT_EQ(ScoreLists[2],
            (ScoreList{MakeRecord(0, 120, 2, May12At2105, "Zo\xEB \xC6r\xF8", "Size=Big, Speed=Fast"),
                       MakeRecord(2, 32767, 2, May12At2105 + 1, "ABCDEFGHIJKLMNOPQRS")}));
  EXPECT_EQ(FromCodePage(RecordName(ScoreLists[2][0])), "Zoë Ærø");
}

TEST_F(AddScoreTest, StartsFromTheFileNotFromTheLists) {
  ScoreLists[0] = {MakeRecord(0, 9, 0, 1.0, "unsaved")};
  ASSERT_TRUE(AddScore(4, 7, false, "kept", ""));
  // List 0 was never saved, and AddScore reloads the file, so that list ends up empty.
  EXPECT_TRUE(ScoreLists[0].empty());
  ASSERT_EQ(ScoreLists[4].size(), 1u);
  EXPECT_EQ(RecordName(ScoreLists[4][0]), "kept");
}

TEST_F(AddScoreTest, GameTypeOutsideTheSixListsAddsNothing) {
  for (const int gameType : {-1, 6}) {
    ScoreLists[0] = {MakeRecord(0, 9, 0, 1.0, "here")};
    // Game types -1 and 6 still return true, but no list changes and no file is created.
    EXPECT_TRUE(AddScore(gameType, 10, false, "x", ""));
    EXPECT_EQ(ScoreLists[0].size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(ScoreFilePath())));
  }
}

TEST_F(AddScoreTest, UnwritableFileIsReportedAndTheRecordStaysInMemory) {
  // The data folder points to a folder that does not exist, so writing fails; the record stays in
  // list 1 even though false is returned.
  platform::SetDataFolderForTests(folder_.filePath("missing").toStdString());
  EXPECT_FALSE(AddScore(1, 10, true, "x", ""));
  EXPECT_EQ(ScoreLists[1].size(), 1u);
}

}  // namespace
}  // namespace scores
