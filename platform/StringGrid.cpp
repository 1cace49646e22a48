/*
 * A scrolling text grid that keeps its texts in Cells[row][col], its sizes in ColWidths and
 * RowHeights, and its scroll position as whole indices Left and Top, where Top never goes above
 * Fixed. Layout is one rule used by painting, hit testing and scrolling alike: the fixed rows come
 * first from y 0, then rows from Top, and columns from Left. Each cell is followed by a grid line
 * LineWidth wide. Every geometry change ends in UpdateScrollBars, which clamps the scroll
 * position, picks the scroll bars and syncs their ranges. While it does so, Syncing keeps
 * scrollContentsBy from feeding the bar values back.
 */
#include "StringGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace platform {

// Both bars start off; UpdateScrollBars switches each on only when the content overflows.
TStringGrid::TStringGrid(QWidget* parent) : QAbstractScrollArea(parent) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(LineWidth);
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Color = palette().color(QPalette::Base);
  FixedColor = palette().color(QPalette::Button);
}

void TStringGrid::SetColCount(int count) {
  // At least one column; new columns take NewColumnWidth, and every row is resized so each row
  // holds ColCount texts.
  count = std::max(count, 1);
  ColWidths.resize(static_cast<std::size_t>(count), NewColumnWidth);
  for (auto& row : Cells) row.resize(ColWidths.size());
  UpdateScrollBars();
}

void TStringGrid::SetRowCount(int count) {
  count = std::max(count, 1);
  // New rows are created with the current column count.
  Cells.resize(static_cast<std::size_t>(count), std::vector<QString>(ColWidths.size()));
  RowHeights.resize(Cells.size(), DefaultHeight);
  // One row must stay scrollable; for example, count 1 leaves Fixed at 0. The current row is
  // clamped without raising Click.
  Fixed = std::min(Fixed, count - 1);
  Current = std::clamp(Current, Fixed, count - 1);
  UpdateScrollBars();
}

void TStringGrid::SetFixedRows(int count) {
  // A count equal to RowCount is rejected, so at least one row is not fixed.
  if (count < 0 || count >= RowCount()) return;
  Fixed = count;
  // Runs before Current moves; its ClampScroll raises Top to the new Fixed.
  UpdateScrollBars();
  if (Current < Fixed) {
    Current = Fixed;
    emit Click();
  }
}

void TStringGrid::SetDefaultRowHeight(int height) {
  DefaultHeight = std::max(height, 0);
  // Overwrites every row's height, including heights set one by one.
  std::ranges::fill(RowHeights, DefaultHeight);
  UpdateScrollBars();
}

int TStringGrid::ColWidth(int col) const {
  // An out-of-range column reads as width 0 rather than failing.
  return col >= 0 && col < ColCount() ? ColWidths[static_cast<std::size_t>(col)] : 0;
}

void TStringGrid::SetColWidth(int col, int width) {
  if (col < 0 || col >= ColCount()) return;
  ColWidths[static_cast<std::size_t>(col)] = std::max(width, 0);
  UpdateScrollBars();
}

int TStringGrid::RowHeight(int row) const {
  return row >= 0 && row < RowCount() ? RowHeights[static_cast<std::size_t>(row)] : 0;
}

void TStringGrid::SetRowHeight(int row, int height) {
  if (row < 0 || row >= RowCount()) return;
  RowHeights[static_cast<std::size_t>(row)] = std::max(height, 0);
  UpdateScrollBars();
}

QString TStringGrid::Cell(int col, int row) const {
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return {};
  return Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void TStringGrid::SetCell(int col, int row, const QString& text) {
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return;
  Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = text;
  viewport()->update();
}

void TStringGrid::SetRow(int row) {
  row = std::clamp(row, Fixed, RowCount() - 1);
  // The current row may lie out of view, as after a refill of a scrolled grid.
  ScrollIntoView(row);
  // Click only for a real change; the scroll above still happens.
  if (row == Current) return;
  Current = row;
  viewport()->update();
  emit Click();
}

void TStringGrid::SetLeftCol(int col) { SetTopLeft(col, Top); }

void TStringGrid::SetHorizontalScrolling(bool on) {
  HorizontalScrolling = on;
  UpdateScrollBars();
}

int TStringGrid::FixedHeight() const {
  int height = 0;
  // Each fixed row counts with its grid line: one row of 24 gives 25.
  for (int r = 0; r < Fixed; ++r) height += RowHeight(r) + LineWidth;
  return height;
}

// The scroll bars depend on each other: one narrows the room of the other.
TStringGrid::Needs TStringGrid::ScrollBarsNeeded() const {
  const int frame = 2 * frameWidth();
  const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  const int allWidth = AllColumnsWidth(), allHeight = AllRowsHeight();
  Needs needs;
  // Two passes settle the mutual dependence. Example: width 100, frame 2, extent 16, columns 90.
  // Pass one gives no horizontal bar (90 ≤ 98). If rows then need a vertical bar, pass two finds
  // 90 > 82 and adds the horizontal bar, and the vertical need is recomputed with it.
  for (int pass = 0; pass < 2; ++pass) {
    needs.Horizontal = HorizontalScrolling && allWidth > width() - frame - (needs.Vertical ? extent : 0);
    needs.Vertical = allHeight > height() - frame - (needs.Horizontal ? extent : 0);
  }
  return needs;
}

int TStringGrid::ClientWidth() const {
  const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  // Uses the bars that the sizes demand, not the policy currently set.
  return width() - 2 * frameWidth() - (ScrollBarsNeeded().Vertical ? extent : 0);
}

int TStringGrid::ClientHeight() const {
  const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  return height() - 2 * frameWidth() - (ScrollBarsNeeded().Horizontal ? extent : 0);
}

int TStringGrid::AllColumnsWidth() const {
  int width = 0;
  for (int c = 0; c < ColCount(); ++c) width += ColWidth(c) + LineWidth;
  return width;
}

int TStringGrid::AllRowsHeight() const {
  int height = 0;
  for (int r = 0; r < RowCount(); ++r) height += RowHeight(r) + LineWidth;
  return height;
}

// With every column shown there is no horizontal bar, so the rows alone
// decide whether a vertical one takes room beside them.
int TStringGrid::WidthForAllColumns() const {
  const int frame = 2 * frameWidth();
  const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  // Rows are measured against the full inner height, because no horizontal bar exists here.
  return frame + AllColumnsWidth() + (AllRowsHeight() > height() - frame ? extent : 0);
}

// The highest top row that still shows the last row whole.
int TStringGrid::LastTopRow() const {
  int room = ClientHeight() - FixedHeight();
  int top = RowCount();
  while (top > Fixed && room >= RowHeight(top - 1) + LineWidth) room -= RowHeight(--top) + LineWidth;
  return std::clamp(top, Fixed, RowCount() - 1);
}

int TStringGrid::LastLeftCol() const {
  // Without horizontal scrolling the first column is always the leftmost.
  if (!HorizontalScrolling) return 0;
  int room = ClientWidth();
  int left = ColCount();
  while (left > 0 && room >= ColWidth(left - 1) + LineWidth) room -= ColWidth(--left) + LineWidth;
  return std::clamp(left, 0, ColCount() - 1);
}

int TStringGrid::RowsPerPage() const {
  int room = ClientHeight() - FixedHeight();
  int rows = 0;
  // Counts whole rows from Top that fit; the minimum of 1 keeps paging moving.
  for (int r = Top; r < RowCount() && room >= RowHeight(r) + LineWidth; ++r, ++rows)
    room -= RowHeight(r) + LineWidth;
  return std::max(rows, 1);
}

void TStringGrid::SetTopLeft(int left, int top) {
  left = std::clamp(left, 0, LastLeftCol());
  top = std::clamp(top, Fixed, LastTopRow());
  if (left == Left && top == Top) return;
  Left = left;
  Top = top;
  // Its own comparison sees no change after this assignment, so TopLeftChanged fires once.
  UpdateScrollBars();
  viewport()->update();
  emit TopLeftChanged();
}

void TStringGrid::ClampScroll() {
  // Only clamps; callers repaint and signal.
  Left = std::clamp(Left, 0, LastLeftCol());
  Top = std::clamp(Top, Fixed, LastTopRow());
}

void TStringGrid::UpdateScrollBars() {
  // Remembered so a clamp caused by a resize or a count change still raises TopLeftChanged.
  const int oldLeft = Left, oldTop = Top;
  ClampScroll();
  const Needs needs = ScrollBarsNeeded();
  // setValue below makes the base class call scrollContentsBy; the flag turns those calls into
  // no-ops.
  Syncing = true;
  setHorizontalScrollBarPolicy(needs.Horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(needs.Vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  horizontalScrollBar()->setRange(0, LastLeftCol());
  horizontalScrollBar()->setValue(Left);
  // The vertical bar counts from 0 at the first non-fixed row; scrollContentsBy adds Fixed back.
  verticalScrollBar()->setRange(0, LastTopRow() - Fixed);
  verticalScrollBar()->setValue(Top - Fixed);
  verticalScrollBar()->setPageStep(RowsPerPage());
  Syncing = false;
  viewport()->update();
  if (Left != oldLeft || Top != oldTop) emit TopLeftChanged();
}

void TStringGrid::ScrollIntoView(int row) {
  // Fixed rows are always shown.
  if (row < Fixed) return;
  int top = std::min(Top, row);
  // A row above Top becomes the top. Otherwise the top moves down until Top..row fit. Example:
  // room 75, rows 25, Top 1, row 5: the top moves to 3, where rows 3 to 5 fill exactly 75.
  while (top < row) {
    int room = ClientHeight() - FixedHeight();
    for (int r = top; r <= row; ++r) room -= RowHeight(r) + LineWidth;
    if (room >= 0) break;
    ++top;
  }
  SetTopLeft(Left, top);
}

QRect TStringGrid::CellRect(int col, int row) const {
  if (col < Left || col >= ColCount() || row < 0 || row >= RowCount()) return {};
  // Non-fixed rows above Top are scrolled away, like columns left of Left.
  if (row >= Fixed && row < Top) return {};
  int x = 0;
  for (int c = Left; c < col; ++c) x += ColWidth(c) + LineWidth;
  int y = 0;
  if (row < Fixed) {
    for (int r = 0; r < row; ++r) y += RowHeight(r) + LineWidth;
  } else {
    y = FixedHeight();
    for (int r = Top; r < row; ++r) y += RowHeight(r) + LineWidth;
  }
  // A cell that starts inside the client area keeps its full size even when it runs past the edge.
  if (x >= ClientWidth() || y >= ClientHeight()) return {};
  return {x, y, ColWidth(col), RowHeight(row)};
}

TGridCoord TStringGrid::MouseToCell(QPoint client) const {
  if (client.x() < 0 || client.y() < 0 || client.x() >= ClientWidth() || client.y() >= ClientHeight())
    return {};
  TGridCoord cell;
  for (int c = Left, x = 0; c < ColCount(); x += ColWidth(c++) + LineWidth)
    if (client.x() < x + ColWidth(c) + LineWidth) {
      cell.Col = c;
      break;
    }
  auto rowAt = [&](int first, int last, int y) {
    for (int r = first; r < last; y += RowHeight(r++) + LineWidth)
      if (client.y() < y + RowHeight(r) + LineWidth) return r;
    return -1;
  };
  // The fixed band is measured from 0 and the rest from FixedHeight, starting at Top.
  cell.Row = client.y() < FixedHeight() ? rowAt(0, Fixed, 0) : rowAt(Top, RowCount(), FixedHeight());
  if (cell.Col < 0 || cell.Row < 0) return {};
  return cell;
}

void TStringGrid::paintEvent(QPaintEvent*) {
  QPainter canvas(viewport());
  // The cells leave gaps between them, so non-fixed grid lines show in Color.
  canvas.fillRect(viewport()->rect(), Color);
  canvas.setFont(font());
  const QPalette& colours = palette();
  auto paintRow = [&](int row) {
    for (int col = Left; col < ColCount(); ++col) {
      const QRect rect = CellRect(col, row);
      if (rect.isEmpty()) continue;
      // A fixed row is never drawn as selected.
      const TGridDrawState state{row == Current && row >= Fixed, row < Fixed};
      const QColor back = state.Fixed      ? FixedColor
                          : state.Selected ? colours.color(QPalette::Highlight)
                                           : Color;
      canvas.fillRect(rect, back);
      canvas.setPen(state.Selected ? colours.color(QPalette::HighlightedText)
                                   : colours.color(QPalette::WindowText));
      canvas.drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      Cell(col, row));
      if (OnDrawCell) {
        // save and restore keep the callback's painter changes from reaching later cells.
        canvas.save();
        canvas.setBrush(back);
        canvas.setPen(Qt::NoPen);
        OnDrawCell(canvas, col, row, rect, state);
        canvas.restore();
      }
      // The line spans the cell plus the vertical grid line to its right.
      if (state.Fixed)
        canvas.fillRect(QRect(rect.left(), rect.bottom() + 1, rect.width() + LineWidth, LineWidth),
                        colours.color(QPalette::Dark));
    }
  };
  // Rows past the bottom are skipped through CellRect's empty rectangle.
  for (int row = 0; row < Fixed; ++row) paintRow(row);
  for (int row = Top; row < RowCount(); ++row) paintRow(row);
}

void TStringGrid::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  const TGridCoord cell = MouseToCell(event->position().toPoint());
  // A miss yields Row -1, which is below Fixed, so presses outside the cells never select.
  LeftPressOnCell = event->button() == Qt::LeftButton && cell.Row >= Fixed;
  if (LeftPressOnCell) SetRow(cell.Row);
  // Emitted after SetRow, so handlers see the new current row.
  emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* event) {
  // A press that moved the row raises Click at press and again at release.
  if (event->button() == Qt::LeftButton && LeftPressOnCell) emit Click();
  LeftPressOnCell = false;
}

// The second press of a double click is a press too, then the double click.
void TStringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  mousePressEvent(event);
  if (event->button() == Qt::LeftButton) emit DblClick();
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up: SetRow(Current - 1); break;
    case Qt::Key_Down: SetRow(Current + 1); break;
    // Page keys move by the rows visible from the current Top; SetRow clamps the result.
    case Qt::Key_PageUp: SetRow(Current - RowsPerPage()); break;
    case Qt::Key_PageDown: SetRow(Current + RowsPerPage()); break;
    case Qt::Key_Home: SetRow(Fixed); break;
    case Qt::Key_End: SetRow(RowCount() - 1); break;
    // Left and Right scroll columns; they never change the selection.
    case Qt::Key_Left: SetTopLeft(Left - 1, Top); break;
    case Qt::Key_Right: SetTopLeft(Left + 1, Top); break;
    default: QAbstractScrollArea::keyPressEvent(event);
  }
}

void TStringGrid::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // A new size changes the room, so the scroll position and the bars are recomputed.
  UpdateScrollBars();
}

void TStringGrid::scrollContentsBy(int, int) {
  if (Syncing) return;
  // Reads the bars' values instead of the deltas, which keeps the position in whole rows and
  // columns.
  SetTopLeft(horizontalScrollBar()->value(), Fixed + verticalScrollBar()->value());
}

}  // namespace platform
