// The rows of the score window: check marks, status icons, deletion and the
// details of the clicked record.
#include <QCheckBox>
#include <QPainter>
#include <QPlainTextEdit>

#include "CodePage.h"
#include "MessageBox.h"
#include "Mouse.h"
#include "ScoreFile.h"
#include "ScoreRecord.h"
#include "ScoreWindow.h"
#include "Zazoza.h"

namespace {
// Indices into Images: value i is the pixmap LoadImages read from the icon file numbered i, and
// LBDrawCell picks pixmaps by these names.
enum StatusIcon { siTraining, siNotPublished, siPublished, siChecked, siUnchecked };
}

// Loads each numbered status icon into Images and makes every pixel of the background colour
// transparent. An icon that fails to load leaves its slot a null pixmap.
void TfmScore::LoadImages() {
  for (std::size_t i = 0; i < Images.size(); ++i) {
    QImage icon(QStringLiteral(":/dropla/StatusIcon_%1.png").arg(i));
    if (icon.isNull()) continue;
    // The colour of the bottom-left pixel is the icon's background.
    icon = icon.convertToFormat(QImage::Format_ARGB32);
    // Only exact matches become transparent, so edge pixels merely close to this colour stay
    // opaque.
    const QRgb background = icon.pixel(0, icon.height() - 1);
    for (int y = 0; y < icon.height(); ++y)
      for (int x = 0; x < icon.width(); ++x)
        if (icon.pixel(x, y) == background) icon.setPixel(x, y, 0);
    Images[i] = QPixmap::fromImage(icon);
  }
}

// A press in column 0 of a record row toggles its mark between "1", checked, and empty, unchecked.
// Presses on the header row or on other columns change nothing.
void TfmScore::LBMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint client) {
  const platform::TGridCoord cell = LB->MouseToCell(client);
  if (cell.Col != 0 || cell.Row < 1) return;
  LB->SetCell(0, cell.Row, LB->Cell(0, cell.Row).isEmpty() ? QStringLiteral("1") : QString());
}

// Runs on every toggle of cbSelectAll, including unchecking by code, and sets or clears the mark
// of every record row at once.
void TfmScore::cbSelectAllClick() {
  const QString mark = cbSelectAll->isChecked() ? QStringLiteral("1") : QString();
  for (int row = 1; row < LB->RowCount(); ++row) LB->SetCell(0, row, mark);
}

// Deletes the checked entries of the shown list after a confirmation, then saves the file and
// redraws. Grid row r is list entry r - 1 because RefreshGrid sorted the list before filling the
// grid.
void TfmScore::btDelClick() {
  bool anyChecked = false;
  for (int row = 1; row < LB->RowCount(); ++row) anyChecked |= !LB->Cell(0, row).isEmpty();
  if (!anyChecked) {
    platform::ShowMessage(SharedTexts::msgNoRecordsChecked);
    return;
  }
  if (platform::ConfirmYesNo(SharedTexts::msgDeleteChecked) != platform::TConfirmAnswer::Yes) return;
  scores::ScoreList* list = CurrentList();
  if (!list) return;
  // p is the index, in the shrinking list, of the entry that matches the current row. An erase
  // shifts later entries down, so p only moves past kept entries. Example: with rows 1 and 2
  // checked out of three, row 1 erases entry 0, row 2 erases the new entry 0, row 3 keeps it and p
  // becomes 1.
  std::size_t p = 0;
  int removed = 0;
  for (int row = 1; row < LB->RowCount(); ++row) {
    if (!LB->Cell(0, row).isEmpty() && p < list->size()) {
      list->erase(list->begin() + static_cast<std::ptrdiff_t>(p));
      ++removed;
    } else {
      ++p;
    }
  }
  if (removed == 0) return;
  ReportIfNotSaved(scores::SaveToFile());
  cbSelectAll->setChecked(false);
  RefreshGrid();
}

// Shows the status text of the clicked record and, when the record has a tail, that tail after
// "Info: ", converted from the code page.
void TfmScore::LBClick() {
  Memo->clear();
  const TPoint pointer = platform::GetCursorPos();
  const platform::TGridCoord under = LB->MouseToCell(LB->viewport()->mapFromGlobal(QPoint(pointer.x, pointer.y)));
  // The row under the pointer counts; when the pointer is over no cell, the grid's current row is
  // used instead.
  const int row = under.Row >= 0 ? under.Row : LB->Row();
  const scores::ScoreList* list = CurrentList();
  // Row 0 is the header, and a row past n would run past a list of n entries, so both leave the
  // memo empty.
  if (!list || row < 1 || row > static_cast<int>(list->size())) return;
  const std::string& record = (*list)[static_cast<std::size_t>(row - 1)];
  switch (scores::ScoreRecord(record).Status()) {
    case scores::rsPublished: Memo->appendPlainText(QString::fromStdString(SharedTexts::msgResultPublished)); break;
    case scores::rsNotPublished:
      Memo->appendPlainText(QString::fromStdString(SharedTexts::msgResultNotPublished));
      break;
    case scores::rsTraining: Memo->appendPlainText(QString::fromStdString(SharedTexts::msgTrainingGame)); break;
    // A status of any other value adds an empty line.
    default: Memo->appendPlainText({});
  }
  const std::string tail = scores::RecordTail(record);
  if (!tail.empty()) Memo->appendPlainText("Info: " + QString::fromStdString(scores::FromCodePage(tail)));
}

// Paints column 0 as a check mark and column 1 as a status icon, read back from the number
// RefreshGrid stored there; other columns return before any painting.
void TfmScore::LBDrawCell(QPainter& canvas, int col, int row, const QRect& rect,
                          platform::TGridDrawState) {
  // A table that holds only its header row has nothing to paint.
  if (LB->RowCount() == 1 || col > 1) return;
  canvas.fillRect(rect, canvas.brush());
  int icon = siTraining;
  if (col == 0) {
    icon = LB->Cell(0, row).isEmpty() ? siUnchecked : siChecked;
  } else {
    switch (LB->Cell(1, row).toInt()) {
      case scores::rsNotPublished: icon = siNotPublished; break;
      case scores::rsPublished: icon = siPublished; break;
      default: icon = siTraining;
    }
  }
  // Centres a 16-pixel icon in the cell: a cell 22 wide gives an offset of 3.
  canvas.drawPixmap(rect.x() + (rect.width() - 16) / 2, rect.y() + (rect.height() - 16) / 2,
                    Images[static_cast<std::size_t>(icon)]);
}
