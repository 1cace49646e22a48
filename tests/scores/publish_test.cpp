/*
 * Tests PublishRecord, which opens a record's publish address through the shell handler, marks the
 * record published when the handler accepts, and saves the score file. The fixture installs a
 * handler that logs each URL and answers from the test case. Each case saves a two-record list for
 * game type 4 beforehand and reloads the file afterwards to see which status was written.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PublishRecord.h"
#include "ScoreFile.h"
#include "ScoreTestSupport.h"
#include "Shell.h"
#include "SubmissionPacket.h"

namespace scores {
namespace {
using test::MakeRecord;
using test::May12At2105;

const std::string Url = "https://tournament.test/cgi-bin/morvane.pl?res=";

struct PublishCase {
  const char* what;
  int status;
  int score;
  int index;
  bool browserAccepts;
  PublishResult result;
  int statusAfter;
  bool opened;
};

class PublishRecordTest : public test::ScoreFolderTest,
                          public testing::WithParamInterface<PublishCase> {
 protected:
  // The handler captures this, so TearDown removes it before the base class tears down, and no
  // later test can reach a destroyed fixture.
  void SetUp() override {
    test::ScoreFolderTest::SetUp();
    platform::SetShellOpenHandler([this](const std::string& url) {
      opened_.push_back(url);
      return GetParam().browserAccepts;
    });
  }
  void TearDown() override {
    platform::SetShellOpenHandler(nullptr);
    test::ScoreFolderTest::TearDown();
  }

  std::vector<std::string> opened_;
};

TEST_P(PublishRecordTest, MarksPublishedOnlyWhenTheBrowserTookTheAddress) {
  const auto& c = GetParam();
  const std::string record = MakeRecord(c.status, c.score, 4, May12At2105, "Anna");
  // The record under test sits at index 1 behind another record, so index 2 is just past the end.
  ScoreLists[4] = {MakeRecord(0, 5, 4, 1.0, "other"), record};
  ASSERT_TRUE(SaveToFile());

  EXPECT_EQ(PublishRecord(ScoreLists[4], c.index, Url), c.result) << c.what;

  EXPECT_EQ(opened_, c.opened ? std::vector<std::string>{PublishAddress(record, Url)}
                              : std::vector<std::string>{});
  LoadFromFile();
  ASSERT_EQ(ScoreLists[4].size(), 2u);
  EXPECT_EQ(ScoreRecord(ScoreLists[4][1]).Status(), c.statusAfter) << c.what;
}

// Status 2 reads back as unpublished and 1 as published. A refusal keeps 2, and a record already
// at 1 is reopened without change.
INSTANTIATE_TEST_SUITE_P(
    Records, PublishRecordTest,
    testing::Values(
        PublishCase{"unpublished", 2, 300, 1, true, PublishResult::Published, 1, true},
        PublishCase{"browser refused", 2, 300, 1, false, PublishResult::Refused, 2, true},
        PublishCase{"published again", 1, 300, 1, true, PublishResult::Reopened, 1, true},
        PublishCase{"index past the list", 2, 300, 2, true, PublishResult::NotOpened, 2, false},
        PublishCase{"negative index", 2, 300, -1, true, PublishResult::NotOpened, 2, false}));

// With a data folder that does not exist, the status changes in memory before the save fails,
// giving NotSaved. A score of zero has no address, so nothing is opened or marked.
TEST(PublishRecordSave, UnwritableFileIsReportedAfterMarking) {
  platform::SetDataFolderForTests("/nonexistent-quorvana-folder/");
  platform::SetShellOpenHandler([](const std::string&) { return true; });
  ScoreList list = {MakeRecord(2, 300, 4, May12At2105, "Anna")};
  EXPECT_EQ(PublishRecord(list, 0, Url), PublishResult::NotSaved);
  EXPECT_EQ(ScoreRecord(list[0]).Status(), rsPublished);
  ScoreList zero = {MakeRecord(2, 0, 4, May12At2105, "Zero")};
  EXPECT_EQ(PublishRecord(zero, 0, Url), PublishResult::NotOpened);
  EXPECT_EQ(ScoreRecord(zero[0]).Status(), rsNotPublished);
  platform::SetShellOpenHandler(nullptr);
  platform::SetDataFolderForTests("");
}

}  // namespace
}  // namespace scores
