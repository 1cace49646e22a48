#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QString>
#include <functional>
#include <vector>

class QPainter;

namespace platform {

// A cell position; -1 and -1 when no cell.
struct TGridCoord {
  int Col = -1;
  int Row = -1;
  friend bool operator==(const TGridCoord&, const TGridCoord&) = default;
};

struct TGridDrawState {
  bool Selected = false;  // on the current row
  bool Fixed = false;     // in a fixed row
};

// A grid of text cells with fixed rows at the top and whole-row selection.
// Every column is followed by a grid line GridLineWidth() wide and so is every
// row; only the fixed rows draw theirs. It scrolls by whole rows and columns,
// so a cell is either shown from its top-left corner or not at all.
class TStringGrid : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit TStringGrid(QWidget* parent = nullptr);

  int ColCount() const { return static_cast<int>(ColWidths.size()); }
  void SetColCount(int count);
  // Rows beyond the new count lose their texts. Fixed rows shrink to leave at
  // least one row that is not fixed, and the current row stays on the grid.
  int RowCount() const { return static_cast<int>(Cells.size()); }
  void SetRowCount(int count);
  int FixedRows() const { return Fixed; }
  // Ignored unless fewer than RowCount(). A current row that becomes fixed
  // moves to the first row below, which raises Click.
  void SetFixedRows(int count);

  int DefaultRowHeight() const { return DefaultHeight; }
  void SetDefaultRowHeight(int height);
  int ColWidth(int col) const;
  void SetColWidth(int col, int width);
  int RowHeight(int row) const;
  void SetRowHeight(int row, int height);
  int GridLineWidth() const { return LineWidth; }

  QString Cell(int col, int row) const;
  void SetCell(int col, int row, const QString& text);

  // The current row. Setting it scrolls it into view; another row raises Click.
  int Row() const { return Current; }
  void SetRow(int row);
  int LeftCol() const { return Left; }
  void SetLeftCol(int col);
  // Off: no horizontal scroll bar, and the grid stays at its first column.
  void SetHorizontalScrolling(bool on);
  int TopRow() const { return Top; }

  // The width inside the frame and beside a vertical scroll bar.
  int ClientWidth() const;
  // The grid's width that shows every column whole, beside the vertical
  // scroll bar when its rows need one.
  int WidthForAllColumns() const;
  // In client pixels, without the cell's grid line; empty for a cell scrolled
  // out of view.
  QRect CellRect(int col, int row) const;
  TGridCoord MouseToCell(QPoint client) const;

  QColor Color;       // of the cells
  QColor FixedColor;  // of the fixed rows

  // Runs after the grid has drawn a cell, the painter's brush holding the
  // cell's background.
  std::function<void(QPainter& canvas, int col, int row, const QRect& rect, TGridDrawState state)>
      OnDrawCell;

 signals:
  // A left click on a cell ended, or the current row changed.
  void Click();
  void DblClick();
  // Any button, after a left button has moved the current row.
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint client);
  // LeftCol or TopRow changed.
  void TopLeftChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  struct Needs {
    bool Horizontal = false;
    bool Vertical = false;
  };
  Needs ScrollBarsNeeded() const;
  // Of the columns and of the rows, each with its grid line.
  int AllColumnsWidth() const;
  int AllRowsHeight() const;
  int ClientHeight() const;
  int FixedHeight() const;
  int LastTopRow() const;
  int LastLeftCol() const;
  void ClampScroll();
  void UpdateScrollBars();
  void ScrollIntoView(int row);
  void SetTopLeft(int left, int top);
  int RowsPerPage() const;

  static constexpr int NewColumnWidth = 64;
  int DefaultHeight = 24;
  int LineWidth = 1;
  std::vector<int> ColWidths = std::vector<int>(5, NewColumnWidth);
  std::vector<std::vector<QString>> Cells =  // [row][col]
      std::vector<std::vector<QString>>(5, std::vector<QString>(5));
  std::vector<int> RowHeights = std::vector<int>(5, DefaultHeight);
  int Fixed = 1;
  int Current = 1;
  int Left = 0;
  int Top = 1;
  bool HorizontalScrolling = true;
  bool LeftPressOnCell = false;
  bool Syncing = false;
};

}  // namespace platform
