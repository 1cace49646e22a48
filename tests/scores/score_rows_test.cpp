/*
 * Drives the scores window through its grid's check column, the select-all box, the delete button
 * and clicks on rows, then checks the marks, the memo text, the questions asked and the saved
 * file. ScoreRowsTest builds on the shared window fixture. OpenFive loads one list of five
 * training records and shows the window. The other helpers click cells, read the score file back,
 * mark rows, or list the names held in one in-memory score list. The parameterised cases cover
 * each answer to the delete question and the memo text for each record status.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QtTest/QTest>

#include "ScoreWindowFixture.h"
#include "Zazoza.h"

namespace scores {
namespace {
using test::Hex;
using test::MakeRecord;

class ScoreRowsTest : public test::ScoreWindowTest {
 protected:
  // Five training records, shown by score from 50 down to 10.
  void OpenFive() {
    ScoreList five;
    for (int score : {30, 10, 50, 20, 40})
      five.push_back(MakeRecord(0, score, 0, 37000.0, "P" + std::to_string(score)));
    Open(Hex(five));
    Window->show();
  }
  // Clicks the centre of the cell's rectangle in viewport coordinates, so the cell has to be in
  // view for its rectangle to be usable.
  void ClickCell(Qt::MouseButton button, int col, int row) {
    QTest::mouseClick(Grid->viewport(), button, {}, Grid->CellRect(col, row).center());
  }
  // A missing or unreadable file reads as an empty array, so comparing before and after still
  // works.
  QByteArray FileBytes() const {
    QFile file(QString::fromStdString(ScoreFilePath()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QString MemoText() { return Part<QPlainTextEdit>(Window.get(), "Memo")->toPlainText(); }
  // Sets the mark text directly, so no mouse handler runs; rows count from 1 because row 0 is the
  // header.
  void Check(std::initializer_list<int> rows) {
    for (int row : rows) Grid->SetCell(0, row, "1");
  }
  // Reads the in-memory list rather than the grid, so deletions can be checked against the model
  // as well as the view.
  std::vector<std::string> Names(int list) const {
    std::vector<std::string> names;
    for (const std::string& record : ScoreLists[static_cast<std::size_t>(list)])
      names.push_back(RecordName(record));
    return names;
  }
};

// Rows 1 to 5 show P50 down to P10, and Column(0) lists only data rows, so row 2 is index 1.
// Either mouse button toggles a mark. A click elsewhere only moves the current row, whose training
// record has no tail, so the memo has no Info line.
TEST_F(ScoreRowsTest, AnyButtonInTheCheckColumnTogglesItsMark) {
  OpenFive();
  ClickCell(Qt::LeftButton, 0, 2);
  ClickCell(Qt::RightButton, 0, 4);
  EXPECT_EQ(Column(0), (QStringList{"", "1", "", "1", ""}));
  ClickCell(Qt::RightButton, 0, 4);
  EXPECT_EQ(Column(0), (QStringList{"", "1", "", "", ""}));
  ClickCell(Qt::LeftButton, 2, 3);
  EXPECT_EQ(Grid->Row(), 3);
  EXPECT_EQ(Column(0), (QStringList{"", "1", "", "", ""})) << "other columns leave the marks";
  EXPECT_EQ(MemoText(), "Training game!");
}

TEST_F(ScoreRowsTest, CheckAllMarksEveryRowAndUncheckingClearsThem) {
  OpenFive();
  auto* selectAll = Part<QCheckBox>(Window.get(), "cbSelectAll");
  selectAll->setChecked(true);
  EXPECT_EQ(Column(0), QStringList(5, "1"));
  selectAll->setChecked(false);
  EXPECT_EQ(Column(0), QStringList(5, ""));
}

// With no records, select-all has nothing to mark, so delete reports that nothing is checked and
// never asks for confirmation.
TEST_F(ScoreRowsTest, DeletingWithoutMarksOnAnEmptyListOnlySaysSo) {
  Open({});
  Part<QCheckBox>(Window.get(), "cbSelectAll")->setChecked(true);
  Button("btDel")->click();
  EXPECT_EQ(Messages, std::vector<std::string>{SharedTexts::msgNoRecordsChecked});
  EXPECT_TRUE(Questions.empty());
}

// One deletion scenario: which rows are marked, the answer the confirm box gives, the names
// expected in list 0 afterwards, and whether the score file must change.
struct DeleteCase {
  const char* what;
  std::vector<int> checked;
  platform::TConfirmAnswer answer;
  std::vector<std::string> namesAfter;
  bool written;
};

class DeleteCheckedTest : public ScoreRowsTest, public testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteCheckedTest, RemovesTheCheckedRecordsAfterAsking) {
  const auto& c = GetParam();
  OpenFive();
  const QByteArray before = FileBytes();
  for (int row : c.checked) Grid->SetCell(0, row, "1");
  Answer = c.answer;
  Button("btDel")->click();

  EXPECT_EQ(Questions, std::vector<std::string>{SharedTexts::msgDeleteChecked}) << c.what;
  EXPECT_EQ(Names(0), c.namesAfter) << c.what;
  // The file is compared byte for byte with its state before the click, so a declined delete must
  // leave it untouched.
  EXPECT_EQ(FileBytes() != before, c.written) << c.what;
  // One extra row is the header; after every row is deleted the count is 1, the header alone.
  EXPECT_EQ(Grid->RowCount(), static_cast<int>(c.namesAfter.size()) + 1) << c.what;
  if (c.written) {
    EXPECT_EQ(Column(0), QStringList(static_cast<qsizetype>(c.namesAfter.size()), ""));
    // Reloading from disk replaces the in-memory lists, so matching names prove the write held
    // what the grid shows.
    LoadFromFile();
    EXPECT_EQ(Names(0), c.namesAfter) << c.what << ": the file holds what is shown";
  } else {
    // A declined or closed confirmation keeps every mark where it was.
    for (int row : c.checked) EXPECT_EQ(Grid->Cell(0, row), "1") << c.what;
  }
}

// Rows 2 and 4 hold P40 and P20, so deleting them leaves P50, P30 and P10.
INSTANTIATE_TEST_SUITE_P(
    Marks, DeleteCheckedTest,
    testing::Values(
        DeleteCase{"rows 2 and 4", {2, 4}, platform::TConfirmAnswer::Yes, {"P50", "P30", "P10"}, true},
        DeleteCase{"every row", {1, 2, 3, 4, 5}, platform::TConfirmAnswer::Yes, {}, true},
        DeleteCase{"answered No", {2, 4}, platform::TConfirmAnswer::No,
                   {"P50", "P40", "P30", "P20", "P10"}, false},
        DeleteCase{"box closed", {1}, platform::TConfirmAnswer::Closed,
                   {"P50", "P40", "P30", "P20", "P10"}, false}));

TEST_F(ScoreRowsTest, DeletingWhatCannotBeSavedSaysSo) {
  OpenFive();
  Check({1});
  // A data folder that does not exist makes the save fail; the checked record still leaves the
  // grid, so four of the five rows remain.
  platform::SetDataFolderForTests("/nonexistent-quorvana-folder/");
  Button("btDel")->click();
  EXPECT_EQ(Messages, std::vector<std::string>{SharedTexts::msgCannotSave});
  EXPECT_EQ(Column(4).size(), 4);
}

struct DetailsCase {
  int status;
  std::string tail;
  const char* memo;
};

class DetailsTest : public ScoreRowsTest, public testing::WithParamInterface<DetailsCase> {};

// The memo follows the clicked record whichever column is clicked; status 0 adds the Info line
// only when the record has a tail.
TEST_P(DetailsTest, ClickedRecordShowsItsStatusAndInfo) {
  const auto& c = GetParam();
  Open(Hex({MakeRecord(c.status, 9, 0, 37000.0, "Ann", c.tail)}));
  Window->show();
  ClickCell(Qt::LeftButton, 3, 1);
  EXPECT_EQ(MemoText(), c.memo);
}

// Status 0 shows as a training game, 1 as a published tournament result and 2 as an unpublished
// one.
INSTANTIATE_TEST_SUITE_P(
    Records, DetailsTest,
    testing::Values(
        DetailsCase{0, "Size=Standard, Speed=Fast", "Training game!\nInfo: Size=Standard, Speed=Fast"},
        DetailsCase{2, "", "Tournament game! The result wasn't published on Internet!"},
        DetailsCase{1, "", "Tournament game! The result was published on Internet!"}));

TEST_F(ScoreRowsTest, CursorKeysShowTheRowUnderThePointerOrElseTheCurrentOne) {
  // Shown as C, A, B.
  Open(Hex({MakeRecord(0, 30, 0, 37000.0, "A", "first"), MakeRecord(0, 20, 0, 37000.0, "B", "second"),
            MakeRecord(2, 10, 0, 37000.0, "C")}));
  Window->show();
  // With no pointer source set, the key moves from row 1 (C) to row 2 (A), and the memo shows A.
  QTest::keyClick(Grid, Qt::Key_Down);
  EXPECT_EQ(MemoText(), "Training game!\nInfo: first");

  const QPoint overRow1 = Grid->viewport()->mapToGlobal(Grid->CellRect(4, 1).center());
  // The cursor position source now reports a point over row 1. After the key moves the current row
  // to 3, the memo shows C, the record under the pointer, rather than B.
  platform::SetCursorPosSource([overRow1] { return TPoint{overRow1.x(), overRow1.y()}; });
  QTest::keyClick(Grid, Qt::Key_Down);
  EXPECT_EQ(Grid->Row(), 3);
  EXPECT_EQ(MemoText(), QString::fromStdString(SharedTexts::msgResultNotPublished));
}

}  // namespace
}  // namespace scores
