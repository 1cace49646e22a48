/*
 * Tests publishing from the score window, both through the btInternet button and by
 * double-clicking grid rows. ScoreWindowTest's Opened, Messages and Questions collect opened URLs,
 * shown messages and confirmation questions. Each press publishes the best tournament record not
 * yet published, newer first among equal scores, and opens the tournament page once none is left;
 * training records are never published. The helpers find records of list 0 by name, either to read
 * their status or to compute the address PublishAddress gives them.
 */
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "ScoreWindowFixture.h"
#include "SubmissionPacket.h"
#include "Zazoza.h"

namespace scores {
namespace {
using test::Hex;
using test::MakeRecord;

class PublishingTest : public test::ScoreWindowTest {
 protected:
  // When no record of list 0 has the name, this reports a failure and returns -1, so a misspelt
  // name cannot pass as a status.
  int StatusOf(const std::string& name) {
    for (const std::string& record : ScoreLists[0])
      if (RecordName(record) == name) return ScoreRecord(record).Status();
    ADD_FAILURE() << name;
    return -1;
  }
  std::string Address(const std::string& name) {
    for (const std::string& record : ScoreLists[0])
      if (RecordName(record) == name) return PublishAddress(record, SharedTexts::PublishUrl);
    return {};
  }
  // Hits the centre of column 3 in the row. The window is shown first so the viewport has geometry
  // to click.
  void DoubleClickRow(int row) {
    Window->show();
    QTest::mouseDClick(Grid->viewport(), Qt::LeftButton, {}, Grid->CellRect(3, row).center());
  }
};

// The training record scores 900 but is skipped. High at 300 beats Low at 120, so the three
// presses open High, then Low, then the tournament page together with msgAllPublished.
TEST_F(PublishingTest, BestUnpublishedResultGoesFirstThenTheNextThenTheTournamentPage) {
  Open(Hex({MakeRecord(2, 120, 0, 37001.0, "Low"), MakeRecord(0, 900, 0, 37001.0, "Train"),
            MakeRecord(2, 300, 0, 37000.0, "High")}));
  const std::string high = Address("High"), low = Address("Low");

  Button("btInternet")->click();
  EXPECT_EQ(Opened, std::vector<std::string>{high});
  EXPECT_EQ(StatusOf("High"), rsPublished);
  EXPECT_EQ(StatusOf("Low"), rsNotPublished);
  LoadFromFile();
  EXPECT_EQ(StatusOf("High"), rsPublished) << "the file was written";

  Button("btInternet")->click();
  EXPECT_EQ(Opened, (std::vector<std::string>{high, low}));
  Button("btInternet")->click();
  EXPECT_EQ(Opened, (std::vector<std::string>{high, low, SharedTexts::TournamentPageUrl}));
  EXPECT_EQ(Messages, std::vector<std::string>{SharedTexts::msgAllPublished});
}

// With equal scores, the later date (37005 against 37000) goes first.
TEST_F(PublishingTest, OfEqualScoresTheNewerIsPublishedFirst) {
  Open(Hex({MakeRecord(2, 300, 0, 37000.0, "Older"), MakeRecord(2, 300, 0, 37005.0, "Newer")}));
  Button("btInternet")->click();
  EXPECT_EQ(Opened, std::vector<std::string>{Address("Newer")});
}

// The list is left untouched, so nothing is marked or saved.
TEST_F(PublishingTest, TrainingOnlyListShowsWhyAndTheTournamentPage) {
  Open(Hex({MakeRecord(0, 900, 0, 37001.0, "Train")}));
  const ScoreList before = ScoreLists[0];
  Button("btInternet")->click();
  EXPECT_EQ(Messages, std::vector<std::string>{SharedTexts::msgTrainingNotPublishable});
  EXPECT_EQ(Opened, std::vector<std::string>{SharedTexts::TournamentPageUrl});
  EXPECT_EQ(ScoreLists[0], before);
}

TEST_F(PublishingTest, EmptyListSaysSoAndOpensNothing) {
  Open({});
  Button("btInternet")->click();
  EXPECT_EQ(Messages, std::vector<std::string>{SharedTexts::msgScoreTableEmpty});
  EXPECT_TRUE(Opened.empty());
}

// After the user sorts by name, publishing sets SortOrder back to the window's own list of modes.
TEST_F(PublishingTest, GridReturnsToTheWindowsOwnOrder) {
  Open(Hex({MakeRecord(0, 900, 0, 37001.0, "Zed"), MakeRecord(2, 100, 0, 37001.0, "Amy")}));
  Button("btSortName")->click();
  Button("btInternet")->click();
  EXPECT_EQ(SortOrder, (std::vector<TSortMode>{8, 3, 5, 7}));
  EXPECT_EQ(Column(4), (QStringList{"Amy", "Zed"}));
}

// Column 1 still shows status 2 and the file keeps it. The single message ends with the address on
// a line of its own.
TEST_F(PublishingTest, BrowserThatRefusesSaysSoWithTheAddressAndLeavesTheRecordUnpublished) {
  Open(Hex({MakeRecord(2, 100, 0, 37001.0, "Amy")}));
  const std::string address = Address("Amy");
  platform::SetShellOpenHandler([](const std::string&) { return false; });
  Button("btInternet")->click();
  EXPECT_EQ(StatusOf("Amy"), rsNotPublished);
  EXPECT_EQ(Column(1), QStringList{"2"});
  LoadFromFile();
  EXPECT_EQ(StatusOf("Amy"), rsNotPublished);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_TRUE(Messages[0].ends_with("\n" + address)) << Messages[0];
}

// The reason comes first, then a second message ending with the tournament page address that
// failed to open.
TEST_F(PublishingTest, ATournamentPageThatCannotBeOpenedIsShownAfterTheReason) {
  Open(Hex({MakeRecord(0, 900, 0, 37001.0, "Train")}));
  platform::SetShellOpenHandler([](const std::string&) { return false; });
  Button("btInternet")->click();
  ASSERT_EQ(Messages.size(), 2u);
  EXPECT_EQ(Messages[0], SharedTexts::msgTrainingNotPublishable);
  EXPECT_TRUE(Messages[1].ends_with(std::string("\n") + SharedTexts::TournamentPageUrl)) << Messages[1];
}

// Column 1 shows 1 because marking happens before the save fails; only msgCannotSave is reported.
TEST_F(PublishingTest, PublishedButUnsavedSaysSo) {
  Open(Hex({MakeRecord(2, 100, 0, 37001.0, "Amy")}));
  platform::SetDataFolderForTests("/nonexistent-quorvana-folder/");
  Button("btInternet")->click();
  EXPECT_EQ(Messages, std::vector<std::string>{SharedTexts::msgCannotSave});
  EXPECT_EQ(Column(1), QStringList{"1"});
}

struct DoubleClickCase {
  const char* what;
  int status;
  platform::TConfirmAnswer answer;
  const std::string* question;
  bool opened;
  int statusAfter;
};

class DoubleClickTest : public PublishingTest, public testing::WithParamInterface<DoubleClickCase> {};

// A training record asks nothing and opens nothing. A tournament record asks msgConfirmPublish, or
// msgAlreadyPublished if it is already published, and only a Yes opens it.
TEST_P(DoubleClickTest, AsksBeforePublishingATournamentRecord) {
  const auto& c = GetParam();
  Open(Hex({MakeRecord(c.status, 100, 0, 37001.0, "Amy")}));
  Answer = c.answer;
  DoubleClickRow(1);
  EXPECT_EQ(Questions, c.question ? std::vector<std::string>{*c.question} : std::vector<std::string>{})
      << c.what;
  EXPECT_EQ(Opened.size(), c.opened ? 1u : 0u) << c.what;
  EXPECT_EQ(StatusOf("Amy"), c.statusAfter) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Records, DoubleClickTest,
    testing::Values(
        DoubleClickCase{"unpublished, Yes", 2, platform::TConfirmAnswer::Yes,
                        &SharedTexts::msgConfirmPublish, true, 1},
        DoubleClickCase{"unpublished, No", 2, platform::TConfirmAnswer::No,
                        &SharedTexts::msgConfirmPublish, false, 2},
        DoubleClickCase{"published, Yes", 1, platform::TConfirmAnswer::Yes,
                        &SharedTexts::msgAlreadyPublished, true, 1},
        DoubleClickCase{"training", 0, platform::TConfirmAnswer::Yes, nullptr, false, 0}));

// A double click at y 5 lands on the header, not a row, so no question or URL follows.
TEST_F(PublishingTest, DoubleClickOnTheHeaderDoesNothing) {
  Open({});
  Window->show();
  QTest::mouseDClick(Grid->viewport(), Qt::LeftButton, {}, QPoint(100, 5));
  EXPECT_TRUE(Questions.empty());
  EXPECT_TRUE(Opened.empty());
}

}  // namespace
}  // namespace scores
