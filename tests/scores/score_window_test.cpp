/*
 * Checks the scores window's layout, sorting, date text and record handling through the shared
 * window fixture, plus the free helpers that format record dates and read locale separators. Each
 * fixture test opens the window on a set of score lists, usually built with Hex from records made
 * by MakeRecord. It then acts through named buttons, the game combo box and the grid, and reads
 * back cells, geometries, SortOrder and the saved file. The sort cases show how the header buttons
 * set or rotate the list of sort codes. The width cases show that cell text widens the columns and
 * the window without shrinking them again.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <memory>

#include "ScoreWindowFixture.h"
#include "RecordDateText.h"
#include "ScoreFile.h"
#include "SortOrder.h"
#include "Zazoza.h"

namespace scores {
namespace {
using test::Hex;
using test::MakeRecord;
using test::ScoreWindowTest;

// Row height and the first column widths come from the layout. The game sort button runs from x 5
// to x 59, so the combo at x 60 sits just to its right.
TEST_F(ScoreWindowTest, DesignLayoutPutsTheSortButtonsOverTheHeader) {
  Open(Hex({MakeRecord(0, 5, 0, 37000.0, "Ann")}));
  EXPECT_EQ(Grid->RowHeight(0), 22);
  EXPECT_EQ(Grid->ColWidth(0), 29);
  EXPECT_EQ(Grid->ColWidth(1), 30);
  EXPECT_EQ(Button("btSortGame")->geometry(), QRect(5, 26, 55, 20));
  EXPECT_EQ(Part<QComboBox>(Window.get(), "cbGame")->x(), 60);
  // Each of the other buttons covers its header cell inside the grid lines.
  EXPECT_EQ(Button("btSortScore")->geometry(), QRect(63, 26, 60, 20));
  // With a record present, row 0 is fixed as the header and row 1 is current.
  EXPECT_EQ(Grid->FixedRows(), 1);
  EXPECT_EQ(Grid->Row(), 1);
}

// A lone header row is left unfixed, and with nothing to measure the grid keeps its 391 pixels.
TEST_F(ScoreWindowTest, EmptyListLeavesOnlyAnUnfixedHeaderRow) {
  Open({});
  EXPECT_EQ(Grid->RowCount(), 1);
  EXPECT_EQ(Grid->FixedRows(), 0);
  EXPECT_EQ(Grid->width(), 391);
  EXPECT_TRUE(Part<QPlainTextEdit>(Window.get(), "Memo")->toPlainText().isEmpty());
  EXPECT_EQ(Button("btSortGame")->geometry(), QRect(5, 26, 55, 20));
}

// A 19-letter name and a full date are each wider than their design columns.
TEST_F(ScoreWindowTest, WideCellsWidenTheWindowForGood) {
  const std::string name(19, 'W');
  ScoreListArray lists = Hex({MakeRecord(0, 5, 0, test::May12At2105, name)});
  Open(lists);
  const QFontMetrics metrics(Grid->font());
  // Each column takes the wider of its design width (82 for the date, 198 for the name) and its
  // text's advance plus 5 pixels.
  EXPECT_EQ(Grid->ColWidth(3), std::max(82, metrics.horizontalAdvance(Grid->Cell(3, 1)) + 5));
  EXPECT_EQ(Grid->ColWidth(4), std::max(198, metrics.horizontalAdvance(QString::fromStdString(name)) + 5));
  ASSERT_GT(Grid->ColWidth(3), 82) << "a date is wider than its design column";
  // The grid grows to show every column, and the combo, the memo and the window then reach to the
  // grid's right edge.
  EXPECT_EQ(Grid->width(), Grid->WidthForAllColumns());
  const auto* game = Part<QComboBox>(Window.get(), "cbGame");
  const auto* memo = Part<QPlainTextEdit>(Window.get(), "Memo");
  EXPECT_EQ(game->x() + game->width(), Grid->x() + Grid->width());
  EXPECT_EQ(memo->width(), Grid->width());
  EXPECT_EQ(Window->width(), game->x() + game->width());
  const QSize wide = Window->size();
  EXPECT_GT(wide.width(), 391);

  // Switching to the empty list 1 leaves only the header row. Column 3 keeps its widened width and
  // the window keeps its size, so widths never shrink back.
  Pick(Part<QComboBox>(Window.get(), "cbGame"), 1);
  EXPECT_EQ(Grid->RowCount(), 1);
  EXPECT_GT(Grid->ColWidth(3), 82);
  EXPECT_EQ(Window->size(), wide);
}

// A number of clicks on one sort button from the default order, with the SortOrder and the name
// column expected afterwards.
struct SortCase {
  const char* button;
  int clicks;
  std::vector<TSortMode> order;
  QStringList names;
};

class SortButtonTest : public ScoreWindowTest, public testing::WithParamInterface<SortCase> {};

// Four records that each key puts in another order.
ScoreList SortSample() {
  return {MakeRecord(0, 50, 0, 37003.0, "Dora"), MakeRecord(2, 10, 0, 37001.0, "Bert"),
          MakeRecord(1, 30, 0, 37004.0, "Carl"), MakeRecord(2, 20, 0, 37002.0, "Anna")};
}

// Under {3, 5, 7, 8} the two status-2 records lead, Anna's 20 before Bert's 10, followed by Carl's
// status 1 and Dora's 0. Rotated orders that keep status first and also fall back to date or name
// show the same names.
TEST_P(SortButtonTest, SetsOrRotatesTheOrderAndSortsTheGrid) {
  const auto& c = GetParam();
  Open(Hex(SortSample()));
  for (int i = 0; i < c.clicks; ++i) Button(c.button)->click();
  EXPECT_EQ(SortOrder, c.order);
  EXPECT_EQ(Column(4), c.names);
  EXPECT_EQ(Column(0), QStringList(4, QString())) << "no marks after sorting";
}

// Codes 3, 5 and 7 sort status, score and date downward, and 8 sorts names upward. The game button
// keeps 3 first and rotates the other three, returning to the start after three clicks. Another
// button first puts its own code in front, as {7, 3, 5, 8} for the date button. A second click on
// it rotates the rest, as {5, 7, 8, 3}.
INSTANTIATE_TEST_SUITE_P(
    Clicks, SortButtonTest,
    testing::Values(
        SortCase{"btSortGame", 0, {3, 5, 7, 8}, {"Anna", "Bert", "Carl", "Dora"}},
        SortCase{"btSortGame", 1, {3, 7, 8, 5}, {"Anna", "Bert", "Carl", "Dora"}},
        SortCase{"btSortGame", 2, {3, 8, 5, 7}, {"Anna", "Bert", "Carl", "Dora"}},
        SortCase{"btSortGame", 3, {3, 5, 7, 8}, {"Anna", "Bert", "Carl", "Dora"}},
        SortCase{"btSortGame", 4, {3, 7, 8, 5}, {"Anna", "Bert", "Carl", "Dora"}},
        SortCase{"btSortScore", 1, {5, 3, 7, 8}, {"Dora", "Carl", "Anna", "Bert"}},
        SortCase{"btSortScore", 2, {5, 7, 8, 3}, {"Dora", "Carl", "Anna", "Bert"}},
        SortCase{"btSortDate", 1, {7, 3, 5, 8}, {"Carl", "Dora", "Anna", "Bert"}},
        SortCase{"btSortName", 1, {8, 3, 5, 7}, {"Anna", "Bert", "Carl", "Dora"}},
        SortCase{"btSortName", 2, {8, 5, 7, 3}, {"Anna", "Bert", "Carl", "Dora"}}));

// One game click leaves {3, 7, 8, 5}; the score button still yields {5, 3, 7, 8}.
TEST_F(ScoreWindowTest, ScoreAfterARotatedTypeOrderTakesItsOwnOrder) {
  Open(Hex(SortSample()));
  Button("btSortGame")->click();
  Button("btSortScore")->click();
  EXPECT_EQ(SortOrder, (std::vector<TSortMode>{5, 3, 7, 8}));
}

// Column 1 shows the status, the name appears trimmed of spaces, and the date text uses the system
// locale's separators.
TEST_F(ScoreWindowTest, CellsShowStatusScoreDateAndName) {
  Open(Hex({MakeRecord(2, 13, 0, test::May12At2105, "  Eve  ")}));
  const QString date = RecordDateText(test::May12At2105, DateSeparator(QLocale::system()),
                                      TimeSeparator(QLocale::system()));
  EXPECT_EQ(Grid->Cell(0, 1), "");
  EXPECT_EQ(Grid->Cell(1, 1), "2");
  EXPECT_EQ(Grid->Cell(2, 1), "13");
  EXPECT_EQ(Grid->Cell(3, 1), date);
  EXPECT_EQ(Grid->Cell(4, 1), "Eve");
}

struct DateCase {
  double date;
  const char* dateSeparator;
  const char* timeSeparator;
  const char* text;
};

class RecordDateTextTest : public testing::TestWithParam<DateCase> {};

TEST_P(RecordDateTextTest, TwelveHourClockWithTheSeparators) {
  const auto& c = GetParam();
  EXPECT_EQ(RecordDateText(c.date, c.dateSeparator, c.timeSeparator), c.text);
}

// Dates are day counts whose fraction is the time of day, so 37023.5 is noon. The hour is
// zero-padded on a twelve-hour clock: half past midnight reads 12:30 AM and noon reads 12:00 PM.
INSTANTIATE_TEST_SUITE_P(
    Dates, RecordDateTextTest,
    testing::Values(DateCase{test::May12At2105, "/", ":", "2001/05/12 09:05 PM"},
                    DateCase{37023.0 + 30 / 1440.0, "/", ":", "2001/05/12 12:30 AM"},
                    DateCase{37023.5, "/", ":", "2001/05/12 12:00 PM"},
                    DateCase{37023.0 + 11 * 60 / 1440.0 + 59 / 1440.0, ".", ".", "2001.05.12 11.59 AM"}));

struct SeparatorCase {
  QLocale::Language language;
  QLocale::Territory territory;
  const char* date;
  const char* time;
};

class LocaleSeparatorTest : public testing::TestWithParam<SeparatorCase> {};

// The separators are read from the locale's short date and time formats; the failure message
// prints the format that was used.
TEST_P(LocaleSeparatorTest, ComeFromTheShortFormats) {
  const auto& c = GetParam();
  const QLocale locale(c.language, c.territory);
  EXPECT_EQ(DateSeparator(locale), c.date) << locale.dateFormat(QLocale::ShortFormat).toStdString();
  EXPECT_EQ(TimeSeparator(locale), c.time) << locale.timeFormat(QLocale::ShortFormat).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleSeparatorTest,
    testing::Values(SeparatorCase{QLocale::English, QLocale::UnitedStates, "/", ":"},
                    SeparatorCase{QLocale::German, QLocale::Germany, ".", ":"},
                    SeparatorCase{QLocale::Swedish, QLocale::Sweden, "-", ":"},
                    SeparatorCase{QLocale::C, QLocale::AnyTerritory, "/", ":"}));

// Adding switches the combo to type 3 without running its change handler, so select-all stays
// checked. The true flag shows as status 2 and the name is trimmed. The reload finds the record in
// list 3, so it was also written.
TEST_F(ScoreWindowTest, AddScoreShowsTheTypeWithoutTheUsersChoice) {
  Open({});
  auto* selectAll = Part<QCheckBox>(Window.get(), "cbSelectAll");
  selectAll->setChecked(true);
  Window->AddScore(3, 40, true, " Zoe ", "");
  EXPECT_EQ(Part<QComboBox>(Window.get(), "cbGame")->currentIndex(), 3);
  EXPECT_TRUE(selectAll->isChecked()) << "the change handler did not run";
  EXPECT_EQ(Column(4), QStringList{"Zoe"});
  EXPECT_EQ(Column(1), QStringList{"2"});
  EXPECT_TRUE(Messages.empty());
  LoadFromFile();
  EXPECT_EQ(ScoreLists[3].size(), 1u);

  // Type 6 moves neither the combo nor the grid, which keeps its header and one row.
  Window->AddScore(6, 40, true, "Nobody", "");
  EXPECT_EQ(Part<QComboBox>(Window.get(), "cbGame")->currentIndex(), 3);
  EXPECT_EQ(Grid->RowCount(), 2);
}

// The failed save is reported, yet the record still appears in the list on screen.
TEST_F(ScoreWindowTest, AddScoreThatCannotBeSavedSaysSo) {
  Open({});
  platform::SetDataFolderForTests("/nonexistent-quorvana-folder/");
  Window->AddScore(1, 40, false, "Zoe", "Size=Small, Speed=Slow");
  EXPECT_EQ(Messages, std::vector<std::string>{SharedTexts::msgCannotSave});
  EXPECT_EQ(Column(4), QStringList{"Zoe"}) << "the record stays in memory";
}

// List 2 shows the higher score first, Cid then Bob. A type picked by the user clears select-all
// and every mark.
TEST_F(ScoreWindowTest, PickingAnotherTypeClearsCheckAll) {
  ScoreListArray lists = Hex({MakeRecord(0, 5, 0, 37000.0, "Ann")});
  lists[2] = {MakeRecord(0, 5, 2, 37000.0, "Bob"), MakeRecord(0, 6, 2, 37000.0, "Cid")};
  Open(lists);
  auto* selectAll = Part<QCheckBox>(Window.get(), "cbSelectAll");
  selectAll->setChecked(true);
  EXPECT_EQ(Column(0), QStringList{"1"});
  Pick(Part<QComboBox>(Window.get(), "cbGame"), 2);
  EXPECT_FALSE(selectAll->isChecked());
  EXPECT_EQ(Column(0), QStringList(2, QString()));
  EXPECT_EQ(Column(4), (QStringList{"Cid", "Bob"}));
}

// Close hides the window and also resets select-all and the marks it had set.
TEST_F(ScoreWindowTest, ClosingClearsCheckAll) {
  Open(Hex({MakeRecord(0, 5, 0, 37000.0, "Ann")}));
  auto* selectAll = Part<QCheckBox>(Window.get(), "cbSelectAll");
  Window->show();
  selectAll->setChecked(true);
  Button("btClose")->click();
  EXPECT_FALSE(Window->isVisible());
  EXPECT_FALSE(selectAll->isChecked());
  EXPECT_EQ(Column(0), QStringList{""});
}

// Thirty records bring a vertical bar. Narrowing the grid by 40 pixels makes the columns overflow,
// so there is something to scroll across.
TEST_F(ScoreWindowTest, HorizontalScrollingMovesTheSortButtons) {
  ScoreList many;
  for (int i = 0; i < 30; ++i) many.push_back(MakeRecord(0, 100 + i, 0, 37000.0, "Name"));
  Open(Hex(many));
  // The window widens its grid for all columns; narrowed, it has some to scroll across.
  Grid->resize(Grid->width() - 40, Grid->height());
  // Scrolling there and back leaves column 0 at the left before the unscrolled geometry is
  // recorded.
  Grid->SetLeftCol(1);
  Grid->SetLeftCol(0);
  auto* game = Part<QComboBox>(Window.get(), "cbGame");
  const QRect gameBefore = game->geometry();
  const QRect dateBefore = Button("btSortDate")->geometry();
  ASSERT_LT(Grid->ClientWidth(), Grid->width() - 2) << "a vertical scroll bar";
  // The scroll bar narrows the name button to the client area.
  EXPECT_EQ(Button("btSortName")->geometry().right() + 1, Grid->x() + Grid->ClientWidth());

  // Scrolled by one column, the date button moves left by column 0's width plus its 1-pixel grid
  // line while the combo stays put. The game button's right edge falls left of x 60, out of view.
  Grid->SetLeftCol(1);
  EXPECT_EQ(Button("btSortDate")->x(), dateBefore.x() - Grid->ColWidth(0) - 1);
  EXPECT_EQ(game->geometry(), gameBefore);
  EXPECT_LT(Button("btSortGame")->x() + Button("btSortGame")->width(), 0 + 60)
      << "the type cell is out of view";
  Grid->SetLeftCol(0);
  EXPECT_EQ(Button("btSortDate")->geometry(), dateBefore);
  EXPECT_EQ(game->geometry(), gameBefore);
}

// Scrolling to the bottom keeps row 1 current, so the sort itself has to scroll back: afterwards
// row 1 is the top row and its cells have a visible rectangle.
TEST_F(ScoreWindowTest, ASortShowsRowOneOfAGridScrolledToItsEnd) {
  ScoreList many;
  for (int i = 0; i < 30; ++i) many.push_back(MakeRecord(0, 100 + i, 0, 37000.0, "Name"));
  Open(Hex(many));
  Window->show();
  ASSERT_EQ(Grid->Row(), 1);
  QScrollBar* bar = Grid->verticalScrollBar();
  bar->setValue(bar->maximum());
  ASSERT_GT(Grid->TopRow(), 1);
  ASSERT_EQ(Grid->Row(), 1) << "scrolling keeps the current row";
  Button("btSortScore")->click();
  EXPECT_EQ(Grid->TopRow(), 1);
  EXPECT_FALSE(Grid->CellRect(2, 1).isEmpty());
}

// Only list 2 has records, so the window opens on the empty list 0. Neither the empty list, the
// short one nor the switch back turns on a horizontal bar.
TEST_F(ScoreWindowTest, AnEmptyOrShortTableHasNoHorizontalScrollBar) {
  ScoreListArray lists;
  for (int i = 0; i < 3; ++i) lists[2].push_back(MakeRecord(0, 100 + i, 2, 37000.0, "Name"));
  Open(lists);
  Window->show();
  const auto horizontalBar = [this] { return Grid->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn; };
  EXPECT_FALSE(horizontalBar()) << "empty";
  EXPECT_EQ(Grid->width(), 391) << "an empty table widens nothing";
  Pick(Part<QComboBox>(Window.get(), "cbGame"), 2);
  EXPECT_FALSE(horizontalBar()) << "short";
  Pick(Part<QComboBox>(Window.get(), "cbGame"), 0);
  EXPECT_FALSE(horizontalBar()) << "empty after a wider one";
}

struct RecordCountCase {
  int records;
  int nameLength;  // of W's
};

class ScoreGridWidthTest : public ScoreWindowTest, public testing::WithParamInterface<RecordCountCase> {};

// The vertical scroll bar, from 7 records on, takes room beside the columns:
// the grid leaves it that room, so the columns still fit and there is nothing
// to scroll across.
TEST_P(ScoreGridWidthTest, ShowsEveryColumnWithoutAHorizontalBar) {
  // Seven or more records turn on the vertical bar. The column widths, each with its grid line,
  // still fit in the client width, so LeftCol cannot move off 0.
  const RecordCountCase& c = GetParam();
  ScoreList records;
  for (int i = 0; i < c.records; ++i)
    records.push_back(MakeRecord(0, 100 + i, 0, test::May12At2105, std::string(c.nameLength, 'W')));
  Open(Hex(records));
  Window->show();
  EXPECT_EQ(Grid->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, c.records >= 7);
  EXPECT_EQ(Grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  int columns = 0;
  for (int col = 0; col < Grid->ColCount(); ++col) columns += Grid->ColWidth(col) + Grid->GridLineWidth();
  EXPECT_LE(columns, Grid->ClientWidth());
  Grid->SetLeftCol(1);
  EXPECT_EQ(Grid->LeftCol(), 0) << "nothing to scroll to";
  EXPECT_LE(Button("btSortName")->geometry().right() + 1, Grid->x() + Grid->ClientWidth())
      << "the name button stays beside the bar";
}

// Each case is named from its counts, for example 30RecordsOf19Letters.
INSTANTIATE_TEST_SUITE_P(Records, ScoreGridWidthTest,
                         testing::Values(RecordCountCase{6, 4}, RecordCountCase{7, 4}, RecordCountCase{12, 4},
                                         RecordCountCase{30, 4}, RecordCountCase{30, 19}),
                         [](const auto& info) {
                           return std::to_string(info.param.records) + "RecordsOf" +
                                  std::to_string(info.param.nameLength) + "Letters";
                         });

TEST_F(ScoreWindowTest, LaterShowingsCentreOnTheMainWindowsClientArea) {
  // The application has to exist before any widget is created.
  test::EnsureApplication();
  QWidget main;
  main.setGeometry(100, 100, 600, 400);
  // Empty lists, so the window opens without records.
  ScoreLists = {};
  TfmScore window(&main);
  window.show();
  window.hide();
  window.show();
  const QRect frame = window.frameGeometry();
  // The main widget is 600 by 400. After a hide and a second show, the frame's centre lies on
  // (300, 200) of the main widget, mapped to screen coordinates.
  EXPECT_EQ(frame.x() + frame.width() / 2, main.mapToGlobal(QPoint(300, 200)).x());
  EXPECT_EQ(frame.y() + frame.height() / 2, main.mapToGlobal(QPoint(300, 200)).y());
}

}  // namespace
}  // namespace scores
