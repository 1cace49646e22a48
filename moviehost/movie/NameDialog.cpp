/*
 * Builds the name-entry dialog "_en" and the symbols it places: a text field, a drop-down button,
 * and a list of name rows with a scroll bar. The list clip's value holds the index of the first
 * name shown. ShowRows refills the rows from the movie's player names whenever that index is set,
 * which happens when the dialog opens, while the thumb is dragged and when the bar is clicked to
 * page. Picking a row copies its name into the field and hides the list. OK or Enter stores the
 * name, enters the finished game's clamped total in the level's top table and opens that table;
 * Cancel or Escape closes the dialog and starts a game.
 */
#include "NameDialog.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "Artwork.h"
#include "DialogControls.h"
#include "NameListScroll.h"
#include "OpenDialogs.h"
#include "PlayerNames.h"
#include "TopDialog.h"
#include "TopTable.h"
#include "ZolmMovie.h"

namespace {

constexpr QSizeF Size(340, 270);
constexpr QPointF FieldAt(40, 64);
constexpr double FieldWidth = 236, FieldHeight = 26, RowHeight = 22;
const QColor Ink(0x1A, 0x1D, 0x2B);
const QColor Highlight(0x3A, 0x5C, 0xC8);  // a selection, and the row under the pointer

constexpr double ListWidth = FieldWidth + FieldHeight;  // under the field and its drop-down button
constexpr double ListBorder = 1;

// Part, List and Row dereference the child without a check, so each name must match a placement
// made in this file.
TClip& Part(TClip& dialog, const char* name) { return *dialog.Child(name); }
TClip& List(TClip& dialog) { return Part(dialog, "lst"); }
TClip& Row(TClip& list, int i) { return *list.Child("r" + std::to_string(i)); }

// One row for each name shown: as many as there are names, five at most.
int ShownRows(const TClip& list) {
  int rows = 0;
  // ShowRows hides the rows past the last name, so counting the visible ones gives, for example, 3
  // when there are 3 names.
  for (int i = 0; i < zolm::ListRows; ++i)
    if (const TClipRef row = list.Child("r" + std::to_string(i)); row && row->Visible()) ++rows;
  return rows;
}

// A row spans the list inside its border, but for the scroll bar beside the
// rows when there is one.
double RowWidth(const TClip& list) {
  const TClipRef bar = list.Child("sb");
  // With the bar visible a row is FieldWidth − 2 = 234 wide; without it, ListWidth − 2 = 260.
  return (bar && bar->Visible() ? FieldWidth : ListWidth) - 2 * ListBorder;
}

// The rows show the names from vvIndex on, kept in the list clip's value.
void ShowRows(TZolmMovie& movie, TClip& list) {
  const auto& names = movie.Names().Names();
  const int count = movie.Names().Count();
  const int vvIndex = list.Value();
  for (int i = 0; i < zolm::ListRows; ++i) {
    TClip& row = Row(list, i);
    // Row i shows name vvIndex + i, and rows past the end are hidden and blanked; for example, 7
    // names from vvIndex 2 fill rows 0–4 with names 2–6.
    row.SetVisible(vvIndex + i < count);
    row.SetText(vvIndex + i < count ? names[vvIndex + i] : std::string());
  }
  TClip& bar = *list.Child("sb");
  // The bar appears only when there are more names than rows, and its thumb is moved to match the
  // first index shown.
  bar.SetVisible(count > zolm::ListRows);
  dialog::SetThumbAt(bar, zolm::ListThumbOfIndex(vvIndex, count));
}

// The name shown in the field is selected, so that typing replaces it.
void SelectAll(TClip& field) { field.Select(0, static_cast<int>(QString::fromStdString(field.Text()).size())); }

void ScrollTo(TZolmMovie& movie, TClip& list, int vvIndex) {
  list.SetValue(vvIndex);
  ShowRows(movie, list);
}

void Open(TZolmMovie& movie, TClip& dialog) {
  dialog.Stop();
  const bool known = movie.Names().Count() > 0;
  TClip& field = Part(dialog, "tName");
  // Typing is capped at MaxNameLength characters.
  field.MaxChars = static_cast<int>(zolm::MaxNameLength);
  // The field starts with the first known name, or empty when there are none; the drop button is
  // shown only when names exist.
  field.SetText(known ? movie.Names().Names().front() : std::string());
  SelectAll(field);
  movie.Stage().SetFocus(field.shared_from_this());
  Part(dialog, "btDrop").SetVisible(known);
  TClip& list = List(dialog);
  list.SetVisible(false);
  // The list opens closed and scrolled to the top, so every opening starts from the first name.
  ScrollTo(movie, list, 0);
}

void Ok(TZolmMovie& movie, TClip& dialog, const TFinishedGame& finished) {
  const std::string name = zolm::EnteredName(Part(dialog, "tName").Text());
  movie.Names().NameAdd(name);
  zolm::Root& root = movie.Root();
  root.vRestart = true;
  // The double total is clamped to 0..MaxTotal before the cast, so out-of-range values cannot
  // overflow the integer; a total of -5 is entered as 0.
  const auto total = static_cast<std::int64_t>(std::clamp(finished.Total(), 0.0, double(zolm::MaxTotal)));
  movie.Top().TopAdd(root.vLevel, name, total);
  // The dialog comes off the stage before the top table opens.
  dialog::CloseDialog(movie, dialog);
  OpenTopAfterName(movie);
}

void Cancel(TZolmMovie& movie, TClip& dialog) {
  dialog::CloseDialog(movie, dialog);
  movie.Game().Start(false);
}

// The field's text starts this far in from its left edge.
constexpr double TextInset = 6;

QFont FieldFont() { return artwork::Font(15, false); }

// How far the text's first n characters reach, from where the text starts.
double Reach(const QString& text, int n) { return QFontMetricsF(FieldFont()).horizontalAdvance(text.left(n)); }

TSymbol FieldSymbol() {
  TSymbol field;
  field.Kind = TSymbol::TKind::TextField;
  field.Bounds = QRectF(0, 0, FieldWidth, FieldHeight);
  field.Paint = [](QPainter& painter, const TClip& clip) {
    const QRectF box = clip.Symbol().Bounds;
    painter.fillRect(box, Qt::white);
    painter.setPen(QPen(Ink, 1.5));
    painter.drawRect(box.adjusted(0.75, 0.75, -0.75, -0.75));
    painter.setFont(FieldFont());
    const QRectF inside = box.adjusted(TextInset, 0, -TextInset, 0);
    const QString text = QString::fromStdString(clip.Text());
    painter.drawText(inside, Qt::AlignVCenter | Qt::AlignLeft, text);
    const auto at = [&](int n) { return inside.left() + Reach(text, n); };
    // Anchor and caret can come in either order, so the span is taken as min to max; if they are
    // equal there is no selection and only the caret is drawn.
    if (const int from = std::min(clip.Anchor(), clip.Caret()), to = std::max(clip.Anchor(), clip.Caret());
        from != to) {
      // The selected characters, white on the highlight.
      const QRectF selection(QPointF(at(from), box.top() + 4), QPointF(at(to), box.bottom() - 4));
      painter.save();
      // The selected characters are drawn by clipping to the selection and redrawing the whole
      // text in white, so only the part inside the highlight turns white.
      painter.setClipRect(selection, Qt::IntersectClip);
      painter.fillRect(selection, Highlight);
      painter.setPen(Qt::white);
      painter.drawText(inside, Qt::AlignVCenter | Qt::AlignLeft, text);
      painter.restore();
    }
    // Only the focused field shows a caret.
    if (clip.Stage().Focus().get() != &clip) return;
    // One window pixel wide, the one that holds the pen position: at any size
    // that is the gap before the next letter, which a wider line would cover.
    const QTransform window = painter.combinedTransform();
    const QPointF top = window.map(QPointF(at(clip.Caret()), box.top() + 5));
    const QPointF bottom = window.map(QPointF(at(clip.Caret()), box.bottom() - 5));
    painter.save();
    // The caret's ends are mapped to window pixels and the transform is reset, so the width of 1
    // is one device pixel at any scale; x is floored and y rounded onto whole pixels.
    painter.resetTransform();
    painter.fillRect(QRectF(std::floor(top.x()), std::round(top.y()), 1, std::round(bottom.y()) - std::round(top.y())),
                     Ink);
    painter.restore();
  };
  // A click puts the caret at the gap between characters nearest to it.
  field.CaretAt = [](const TClip& clip, QPointF at) {
    const QString text = QString::fromStdString(clip.Text());
    // x is measured from where the text starts, so it compares directly with Reach.
    const double x = at.x() - TextInset;
    int nearest = 0;
    for (int n = 1; n <= text.size(); ++n)
      if (std::abs(Reach(text, n) - x) < std::abs(Reach(text, nearest) - x)) nearest = n;
    return nearest;
  };
  return field;
}

TSymbol DropButtonSymbol() {
  TSymbol drop;
  drop.Kind = TSymbol::TKind::Button;
  drop.Bounds = QRectF(0, 0, FieldHeight, FieldHeight);
  drop.Paint = [](QPainter& painter, const TClip& clip) {
    const QRectF box = clip.Symbol().Bounds.adjusted(1, 1, -1, -1);
    painter.setPen(QPen(Ink, 1.2));
    painter.setBrush(clip.Pressed() ? QColor(0xC8, 0xCC, 0xDC) : QColor(0xEE, 0xF0, 0xF6));
    painter.drawRect(box);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink);
    const QPointF c = box.center();
    // A downward triangle centred in the button.
    painter.drawPolygon(QPolygonF({c + QPointF(-5, -2.5), c + QPointF(5, -2.5), c + QPointF(0, 3.5)}));
  };
  return drop;
}

TSymbol RowSymbol() {
  TSymbol row;
  row.Kind = TSymbol::TKind::Button;
  row.Bounds = QRectF(0, 0, ListWidth - 2 * ListBorder, RowHeight);
  row.Paint = [](QPainter& painter, const TClip& clip) {
    // The width comes from the parent list at paint time, so rows narrow when the bar shows,
    // though the symbol's bounds stay at full width.
    const QRectF box(0, 0, RowWidth(*clip.Parent()), RowHeight);
    painter.fillRect(box, clip.Over() ? Highlight : QColor(Qt::white));
    painter.setPen(clip.Over() ? Qt::white : Ink);
    painter.setFont(artwork::Font(14, false));
    painter.drawText(box.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(clip.Text()));
  };
  return row;
}

// A row for each name up to five and, for more than five, a scroll bar
// beside them.
TSymbol ListSymbol(TZolmMovie& movie) {
  TSymbol list;
  // The bounds hold every row, but the painter covers only the rows shown: with 2 names the box is
  // 2·22 + 2 = 46 high.
  list.Bounds = QRectF(0, 0, ListWidth, RowHeight * zolm::ListRows + 2 * ListBorder);
  list.Paint = [](QPainter& painter, const TClip& clip) {
    const QRectF box(0, 0, ListWidth, RowHeight * ShownRows(clip) + 2 * ListBorder);
    painter.fillRect(box, Qt::white);
    painter.setPen(QPen(Ink, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
  };
  TZolmMovie* m = &movie;
  for (int i = 0; i < zolm::ListRows; ++i)
    list.Placements.push_back({"_namerow", "r" + std::to_string(i), 1 + i,
                               QPointF(ListBorder, ListBorder + RowHeight * i), 1, 1,
                               [m](TClip& row) {
                                 // Picking a row reaches the field through the list's parent
                                 // dialog, copies the name, selects it so typing replaces it, and
                                 // closes the list.
                                 row.OnRelease = [m, &row] {
                                   TClip& list = *row.Parent();
                                   TClip& field = Part(*list.Parent(), "tName");
                                   field.SetText(row.Text());
                                   SelectAll(field);
                                   list.SetVisible(false);
                                 };
                               }});
  const auto dragged = [m](TClip& bar) {
    TClip& list = *bar.Parent();
    // The thumb's position is turned into a first index for the current name count, and the rows
    // are refilled from there.
    ScrollTo(*m, list, zolm::ListIndexOfThumb(dialog::ThumbAt(bar), m->Names().Count()));
  };
  list.Placements.push_back(
      {"_scrollbar", "sb", 10,
       QPointF(FieldWidth + FieldHeight / 2, ListBorder + (RowHeight * zolm::ListRows - 108) / 2), 1, 1,
       [m, dragged](TClip& bar) {
         // Releasing the thumb also scrolls to the index it was left at.
         dialog::SliderInit(zolm::ListThumbMin, zolm::ListThumbMax, [&bar, dragged] { dragged(bar); })(bar);
         // The rows follow the thumb while it is dragged.
         bar.Child("t")->OnMouseMove = [&bar, dragged](QPointF) {
           // While the thumb is held, each mouse move scrolls, so the rows track the drag.
           if (bar.Child("t")->Pressed()) dragged(bar);
         };
         bar.OnRelease = [m, &bar] {
           TClip& list = *bar.Parent();
           // A click on the bar away from the thumb pages the list: down if the mouse, in the
           // bar's own coordinates, is below the thumb, otherwise up.
           const bool down = bar.ToLocal(m->Stage().Mouse()).y() > dialog::ThumbAt(bar);
           ScrollTo(*m, list, zolm::ListPage(list.Value(), m->Names().Count(), down));
         };
       }});
  return list;
}

}  // namespace

void AddNameDialog(TZolmMovie& movie, std::shared_ptr<const TFinishedGame> finished) {
  movie.Stage().AddSymbol("_namefield", FieldSymbol());
  movie.Stage().AddSymbol("_dropbutton", DropButtonSymbol());
  movie.Stage().AddSymbol("_namerow", RowSymbol());
  movie.Stage().AddSymbol("_namelist", ListSymbol(movie));

  TSymbol dialog = dialog::DialogSymbol(Size, "ENTER YOUR NAME");
  TZolmMovie* m = &movie;
  // Every time the dialog reaches its first frame, Open resets the field, the button and the list.
  dialog.Actions[1] = [m](TClip& clip) { Open(*m, clip); };
  // Enter is OK and Escape is Cancel, as in any dialog that takes typing.
  dialog.Placements.push_back({"_namefield", "tName", 2, FieldAt, 1, 1, [m, finished](TClip& field) {
                                 // Return and the keypad's Enter both count as OK.
                                 field.OnKey = [m, finished, &field](int key) {
                                   TClip& en = *field.Parent();
                                   if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                                     m->SDButton();
                                     Ok(*m, en, *finished);
                                   } else if (key == Qt::Key_Escape) {
                                     m->SDButton();
                                     Cancel(*m, en);
                                   }
                                 };
                               }});
  dialog.Placements.push_back({"_dropbutton", "btDrop", 3, FieldAt + QPointF(FieldWidth, 0), 1, 1, [](TClip& drop) {
                                 drop.OnRelease = [&drop] {
                                   TClip& list = List(*drop.Parent());
                                   // The drop button toggles the list: a second press closes it.
                                   list.SetVisible(!list.Visible());
                                 };
                               }});
  dialog.Placements.push_back({"_button", "btOK", 4, QPointF(Size.width() / 2 - 70, Size.height() - 32), 1, 1,
                               dialog::DialogButton(movie, "OK", [m, finished](TClip& en) { Ok(*m, en, *finished); })});
  dialog.Placements.push_back({"_button", "btCancel", 5, QPointF(Size.width() / 2 + 70, Size.height() - 32), 1, 1,
                               dialog::DialogButton(movie, "Cancel", [m](TClip& en) { Cancel(*m, en); })});
  // Above the buttons, so that the open list takes the clicks.
  dialog.Placements.push_back({"_namelist", "lst", 20, FieldAt + QPointF(0, FieldHeight), 1, 1});
  movie.Stage().AddSymbol("_en", std::move(dialog));
}
