/*
 * The score dialog builds its controls in code and shows the list in scores::ScoreLists picked by
 * cbGame. RefreshGrid sorts that list in place under scores::SortOrder, refills the five grid
 * columns and widens columns, grid and memo to fit. It then calls LayoutControls, which puts the
 * sort buttons over the header cells and places the rest of the window from the grid's width. The
 * sort buttons change SortOrder and refresh, as do the game combo, AddScore and showEvent. Edges
 * does the rectangle arithmetic of that header layout.
 */
#include "ScoreWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

#include "AddScore.h"
#include "BorderIcons.h"
#include "CodePage.h"
#include "DialogLook.h"
#include "Fonts.h"
#include "MessageBox.h"
#include "RecordDateText.h"
#include "ScoreFile.h"
#include "ScoreRecord.h"
#include "Zazoza.h"

using scores::TSortMode;

namespace {
// Sort codes as defined in SortOrder.h. Each order starts with its button's key and keeps the
// other three as tie breakers. TypeOrder is status descending (3), score descending (5), date
// descending (7), name ascending (8).
constexpr std::array<TSortMode, 4> TypeOrder{3, 5, 7, 8};
constexpr std::array<TSortMode, 4> ScoreOrder{5, 3, 7, 8};
constexpr std::array<TSortMode, 4> DateOrder{7, 3, 5, 8};
constexpr std::array<TSortMode, 4> NameOrder{8, 3, 5, 7};

// The position of a name in this list is the game-type index CurrentList uses into
// scores::ScoreLists.
const char* const GameNames[] = {"Hex dropla",     "Hex rurivi",        "Classic dropla",
                                 "Classic rurivi", "Triangular dropla", "Triangular rurivi"};

// A rectangle by its edges, the right and bottom ones outside it; a cell
// scrolled out of view is (0, 0, 0, 0).
struct Edges {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;

  static Edges Of(const QRect& r) {
    if (r.isEmpty()) return {};
    return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
  }
  // Shrunk(1) of the edges 0, 0, 62, 22 gives 1, 1, 61, 21, which Bounds turns into a rectangle 60
  // by 20.
  Edges Shrunk(int by) const { return {Left + by, Top + by, Right - by, Bottom - by}; }
  Edges Shifted(QPoint by) const {
    return {Left + by.x(), Top + by.y(), Right + by.x(), Bottom + by.y()};
  }
  QRect Bounds() const { return {Left, Top, Right - Left, Bottom - Top}; }
};

int RightOf(const QWidget* w) { return w->x() + w->width(); }
int BottomOf(const QWidget* w) { return w->y() + w->height(); }

// A header sort button with a red caption and a tooltip. Auto-default is off, so giving it focus
// does not make it the button that Enter presses.
QPushButton* SortButton(QWidget* parent, const char* name, const char* caption, const char* hint,
                        QRect bounds) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setToolTip(hint);
  button->setAutoDefault(false);
  button->setFont(platform::MakeFont("MS Sans Serif", -11));
  QPalette red = button->palette();
  red.setColor(QPalette::ButtonText, Qt::red);
  button->setPalette(red);
  button->setGeometry(bounds);
  return button;
}

// A null glyph gives a button without an icon, as with btClose.
QPushButton* BottomButton(QWidget* parent, const char* name, const char* caption,
                          const char* glyph, QRect bounds) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  if (glyph) button->setIcon(QIcon(glyph));
  button->setGeometry(bounds);
  return button;
}
}  // namespace

TfmScore::TfmScore(QWidget* mainWindow) : QDialog(mainWindow) {
  setObjectName("fmScore");
  setWindowTitle("Score table");
  platform::SetBorderIcons(this, platform::biSystemMenu);
  setFont(platform::MakeFont("MS Sans Serif", -10));
  scores::UseInfoBackground(this);
  // The design size; LayoutControls replaces it once the first refresh has laid out the grid.
  setFixedSize(391, 305);

  btDel = BottomButton(this, "btDel", "Delete checked", ":/dropla/btDel.png", {5, 262, 116, 27});
  Label2 = new QLabel("Game", this);
  Label2->setFont(platform::MakeFont("Arial", -11, platform::fsBold));
  Label2->setGeometry(11, 4, 32, 14);
  cbGame = new QComboBox(this);
  cbGame->setObjectName("cbGame");
  for (const char* name : GameNames) cbGame->addItem(name);
  cbGame->setFont(platform::MakeFont("MS Sans Serif", -15));
  cbGame->setGeometry(50, 0, 341, 24);
  cbSelectAll = new QCheckBox("Check all records", this);
  cbSelectAll->setObjectName("cbSelectAll");
  cbSelectAll->setToolTip("Click for select/unselect all records");
  cbSelectAll->setFont(platform::MakeFont("MS Sans Serif", -11, platform::fsUnderline));
  cbSelectAll->setGeometry(4, 242, 109, 19);
  btInternet =
      BottomButton(this, "btInternet", "Publish best", ":/dropla/btInternet.png", {137, 262, 116, 27});
  btInternet->setIconSize({20, 20});
  Memo = new QPlainTextEdit(this);
  Memo->setObjectName("Memo");
  Memo->setReadOnly(true);
  Memo->setGeometry(0, 189, 391, 46);
  LoadImages();
  LB = new platform::TStringGrid(this);
  LB->setObjectName("LB");
  LB->setGeometry(0, 24, 391, 165);
  LB->SetColCount(5);
  LB->SetDefaultRowHeight(20);
  // Starting widths: RefreshGrid only widens columns 2 to 4, and LayoutControls resets columns 0
  // and 1.
  const int designWidths[] = {14, 30, 62, 82, 198};
  for (int c = 0; c < 5; ++c) LB->SetColWidth(c, designWidths[c]);
  LB->Color = LB->FixedColor = scores::InfoBackground;
  LB->setFont(platform::MakeFont("MS Sans Serif", -9));
  btSortScore = SortButton(this, "btSortScore", "Score", "Sort by score", {60, 26, 61, 20});
  btSortDate = SortButton(this, "btSortDate", "Date", "Sort by date", {123, 26, 82, 20});
  btSortName = SortButton(this, "btSortName", "Name", "Sort by name", {206, 26, 168, 20});
  btClose = BottomButton(this, "btClose", "Close", nullptr, {269, 262, 116, 27});
  btSortGame = SortButton(this, "btSortGame", "Type", "Sort by score type", {3, 27, 55, 20});

  QWidget* tabOrder[] = {cbGame, btSortGame, btSortScore, btSortDate, btSortName, LB,
                         Memo,   cbSelectAll, btDel,     btInternet, btClose};
  // Links each widget to the next, so Tab visits them in the order listed.
  for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

  // Only the user's choice counts as a change of game type; a selection
  // made by code does not.
  connect(cbGame, &QComboBox::activated, this, &TfmScore::cbGameChange);
  // Unchecking by code clears the marks too.
  connect(cbSelectAll, &QCheckBox::toggled, this, &TfmScore::cbSelectAllClick);
  // Each button hands over its own order; SortBy decides whether that means a new primary key or a
  // rotation of the tie breakers.
  connect(btSortGame, &QPushButton::clicked, this, [this] { SortBy(TypeOrder); });
  connect(btSortScore, &QPushButton::clicked, this, [this] { SortBy(ScoreOrder); });
  connect(btSortDate, &QPushButton::clicked, this, [this] { SortBy(DateOrder); });
  connect(btSortName, &QPushButton::clicked, this, [this] { SortBy(NameOrder); });
  connect(btClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(btDel, &QPushButton::clicked, this, &TfmScore::btDelClick);
  connect(btInternet, &QPushButton::clicked, this, &TfmScore::btInternetClick);
  connect(LB, &platform::TStringGrid::Click, this, &TfmScore::LBClick);
  connect(LB, &platform::TStringGrid::DblClick, this, &TfmScore::LBDblClick);
  connect(LB, &platform::TStringGrid::MouseDown, this, &TfmScore::LBMouseDown);
  // A horizontal scroll moves the header cells, so the sort buttons have to be placed again.
  connect(LB, &platform::TStringGrid::TopLeftChanged, this, &TfmScore::LayoutControls);
  LB->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect,
                          platform::TGridDrawState state) {
    LBDrawCell(canvas, col, row, rect, state);
  };

  // SortOrder needs its codes before the first RefreshGrid sorts. With an empty order every pair
  // compares false, and std::sort may then leave the records in any order.
  scores::SortOrder.assign(TypeOrder.begin(), TypeOrder.end());
  cbGame->setCurrentIndex(0);
  scores::LoadFromFile();
  // Only the header row exists until RefreshGrid sets the real row count.
  LB->SetRowCount(1);
  RefreshGrid();
}

// A combo index of -1, meaning no selection, or one past the game types gives null. RefreshGrid,
// btDelClick and LBClick each check for it.
scores::ScoreList* TfmScore::CurrentList() {
  const int index = cbGame->currentIndex();
  if (index < 0 || index >= scores::GameTypeCount) return nullptr;
  return &scores::ScoreLists[static_cast<std::size_t>(index)];
}

// setCurrentIndex does not emit activated, so cbGameChange does not run and no refresh happens
// here.
void TfmScore::SelectGame(int gameType) {
  if (gameType >= 0 && gameType < scores::GameTypeCount) cbGame->setCurrentIndex(gameType);
}

void TfmScore::AddScore(int gameType, int score, bool tournament, const std::string& name,
                        const std::string& info) {
  if (gameType < 0 || gameType >= scores::GameTypeCount) return;
  SelectGame(gameType);
  // The record is stored and the file written before the refresh, so the new row appears at its
  // sorted place.
  ReportIfNotSaved(scores::AddScore(gameType, score, tournament, name, info));
  RefreshGrid();
}

void TfmScore::ReportIfNotSaved(bool saved) {
  if (!saved) platform::ShowMessage(SharedTexts::msgCannotSave);
}

void TfmScore::RefreshGrid() {
  scores::ScoreList* list = CurrentList();
  // Sorting the stored list, not only the grid, keeps grid row r tied to list entry r - 1 for
  // deletion, the details memo and publishing.
  if (list && !list->empty()) std::sort(list->begin(), list->end(), scores::CompareRecords);
  Memo->clear();
  const int n = list ? static_cast<int>(list->size()) : 0;
  LB->SetRowCount(n + 1);
  LB->SetColCount(5);
  const QLocale locale = QLocale::system();
  const QString dateSeparator = scores::DateSeparator(locale);
  const QString timeSeparator = scores::TimeSeparator(locale);
  const QFontMetrics metrics(LB->font());
  const int g = LB->GridLineWidth();
  int needed = 0;
  for (int i = 0; i < n; ++i) {
    const std::string& record = (*list)[static_cast<std::size_t>(i)];
    const scores::ScoreRecord fields(record);
    const int row = i + 1;
    // Every refill clears the check marks.
    LB->SetCell(0, row, {});
    // LBDrawCell reads this number back to choose the status icon.
    LB->SetCell(1, row, QString::number(fields.Status()));
    LB->SetCell(2, row, QString::number(fields.Score()));
    LB->SetCell(3, row, scores::RecordDateText(scores::RecordDate(record), dateSeparator, timeSeparator));
    LB->SetCell(4, row, QString::fromStdString(scores::FromCodePage(scores::RecordName(record))));
    for (int c = 2; c <= 4; ++c) {
      // Text width plus the grid line and 4 pixels of margin, and columns only widen here.
      // Example: a name 230 pixels wide with g 1 widens column 4 from 198 to 235.
      const int w = metrics.horizontalAdvance(LB->Cell(c, row)) + g + 4;
      if (w > LB->ColWidth(c)) LB->SetColWidth(c, w);
    }
    needed = std::max(needed, LB->WidthForAllColumns());
  }
  // The grid and the memo grow to fit the columns but never shrink back while the dialog exists.
  if (LB->width() < needed) {
    LB->resize(needed, LB->height());
    Memo->resize(needed, Memo->height());
  }
  // An empty table is its header alone, under the sort buttons: nothing to
  // scroll to, though it does not widen for its columns.
  LB->SetHorizontalScrolling(n > 0);
  LayoutControls();
  // The header row is made fixed only when at least one record row exists, and the first record
  // becomes the current row.
  if (LB->RowCount() > 1) {
    LB->SetFixedRows(1);
    LB->SetRow(1);
  }
}

// Places the sort buttons on the header cells at the current scroll position, then lays out the
// lower controls and the fixed window size from the grid's and the combo's right edges.
void TfmScore::LayoutControls() {
  const int g = LB->GridLineWidth();
  const int W = btSortGame->width(), H = btSortGame->height();
  const QPoint origin(LB->x() + g, LB->y() + g);
  // Header height and the first two column widths come from btSortGame's size. With W 55, H 20 and
  // g 1, the header is 22 high and columns 0 and 1 are 29 and 30 wide.
  LB->SetRowHeight(0, H + 2 * g);
  LB->SetColWidth(0, W / 2 + 2 * g);
  LB->SetColWidth(1, W / 2 + 2 * g + 1);

  const Edges cell0 = Edges::Of(LB->CellRect(0, 0));
  // The type button covers columns 0 and 1, so its area runs from cell 0's left edge to cell 1's
  // right edge. That area is shrunk by a grid line and shifted from grid to dialog coordinates;
  // the button keeps its width and sits at the right of the area.
  const Edges typeArea =
      Edges{cell0.Left, cell0.Top, Edges::Of(LB->CellRect(1, 0)).Right, cell0.Bottom}.Shrunk(g).Shifted(
          origin);
  btSortGame->move(typeArea.Right - W, typeArea.Top);
  btSortScore->setGeometry(Edges::Of(LB->CellRect(2, 0)).Shrunk(g).Shifted(origin).Bounds());
  btSortDate->setGeometry(Edges::Of(LB->CellRect(3, 0)).Shrunk(g).Shifted(origin).Bounds());
  Edges name = Edges::Of(LB->CellRect(4, 0)).Shrunk(g);
  // A vertical scroll bar narrows the room of the last header cell.
  if (LB->x() + LB->ClientWidth() < name.Right) name.Right = LB->x() + LB->ClientWidth() - g;
  btSortName->setGeometry(name.Shifted(origin).Bounds());

  // The combo follows the type button only while the grid is scrolled fully left; otherwise it
  // stays where it is.
  if (LB->LeftCol() == 0) {
    cbGame->move(RightOf(btSortGame), cbGame->y());
    cbGame->resize(RightOf(LB) - cbGame->x(), cbGame->height());
  }
  Memo->resize(RightOf(LB) - Memo->x(), Memo->height());
  // The combo's right edge plus a 6-pixel margin. The three bottom buttons split what is left into
  // four equal gaps: 397 minus three buttons of 116 leaves 49, a gap of 12.
  const int outerWidth = RightOf(cbGame) + 6;
  cbSelectAll->move(Memo->x(), BottomOf(Memo) + 5);
  const int gap = (outerWidth - btDel->width() - btInternet->width() - btClose->width()) / 4;
  const int top = BottomOf(cbSelectAll) + 5;
  btDel->move(gap, top);
  btInternet->move(RightOf(btDel) + gap, top);
  btClose->move(RightOf(btInternet) + gap, top);
  setFixedSize(outerWidth - 2 * scores::DialogBorder, BottomOf(btInternet) + 6);
}

// Clicking the button of the current primary key again rotates the tie breakers; any other button
// installs its full order. Example: {5, 3, 7, 8} with Score clicked again becomes {5, 7, 8, 3}.
void TfmScore::SortBy(const std::array<TSortMode, 4>& order) {
  if (!scores::SortOrder.empty() && scores::SortOrder.front() == order.front())
    scores::RotateSecondaryKeys();
  else
    scores::SortOrder.assign(order.begin(), order.end());
  RefreshGrid();
}

// Runs only on the user's choice. Unchecking the box clears the marks through cbSelectAllClick,
// then focus moves to the grid and the new list is shown.
void TfmScore::cbGameChange() {
  cbSelectAll->setChecked(false);
  LB->setFocus();
  RefreshGrid();
}

// The window opens centred on the main window's client area with the size it
// had, then may grow; only its first showing is centred on the screen.
void TfmScore::showEvent(QShowEvent* event) {
  // Spontaneous show events come from the window system, such as a restore from minimised; only
  // shows asked for by the program recentre and refresh.
  if (!event->spontaneous()) {
    if (PositionApplied && parentWidget()) {
      const QWidget* main = parentWidget();
      scores::CentreAt(this, main->mapToGlobal(QPoint(main->width() / 2, main->height() / 2)));
    }
    RefreshGrid();
    if (!PositionApplied) {
      scores::CentreAt(this, scores::CentreOf(nullptr));
      PositionApplied = true;
    }
  }
  QDialog::showEvent(event);
}

void TfmScore::done(int result) {
  // Through toggled this runs cbSelectAllClick, so an open with the box still checked cannot start
  // with every row marked.
  cbSelectAll->setChecked(false);
  QDialog::done(result);
}
