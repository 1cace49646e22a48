/*
 * Fixture that saves given score lists to the test's score file, then opens a score window that
 * reads them, with access to its grid and buttons by name.
 */
#pragma once

#include <QPlainTextEdit>
#include <memory>

#include "DialogTestSupport.h"
#include "ScoreFile.h"
#include "ScoreWindow.h"
#include "StringGrid.h"

namespace scores::test {

class ScoreWindowTest : public DialogTest {
 protected:
  // A window over a score file that holds lists.
  void Open(const ScoreListArray& lists) {
    ScoreLists = lists;
    // The lists are saved before the window is created, so the window finds them in the file.
    ASSERT_TRUE(SaveToFile());
    Window = std::make_unique<TfmScore>(nullptr);
    Grid = Part<platform::TStringGrid>(Window.get(), "LB");
  }
  QPushButton* Button(const char* name) { return Part<QPushButton>(Window.get(), name); }
  QStringList Column(int col) const {
    QStringList texts;
    // Row 0 is skipped, so the texts come from the data rows only.
    for (int row = 1; row < Grid->RowCount(); ++row) texts << Grid->Cell(col, row);
    return texts;
  }

  std::unique_ptr<TfmScore> Window;
  platform::TStringGrid* Grid = nullptr;
};

// Lists with records of Hex dropla only.
inline ScoreListArray Hex(ScoreList list) {
  // Only list 0 gets records; the other lists stay empty.
  ScoreListArray lists;
  lists[0] = std::move(list);
  return lists;
}

}  // namespace scores::test
