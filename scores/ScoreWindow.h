#pragma once

#include <QDialog>
#include <QPixmap>
#include <array>
#include <string>

#include "ScoreLists.h"
#include "SortOrder.h"
#include "StringGrid.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPainter;
class QPlainTextEdit;
class QPushButton;

// The score table of one game type at a time: the records of the shown list,
// sorted by the sort buttons over the header row, with check marks, status
// icons, deletion, details and publishing. Grid row r is entry r - 1 of the
// shown list, which every refresh sorts in place.
class TfmScore : public QDialog {
  Q_OBJECT

 public:
  // Loads the score file. mainWindow is the window it centres on.
  explicit TfmScore(QWidget* mainWindow);

  // A finished game's result: shows that game type's list and writes the
  // record to the score file ("Cannot save file!" when it cannot). A game type
  // outside 0 to 5 adds nothing.
  void AddScore(int gameType, int score, bool tournament, const std::string& name,
                const std::string& info);
  // Shows the list of gameType without the effects of the user's choice of it.
  void SelectGame(int gameType);

  // The list of the game type selected in cbGame, or none.
  scores::ScoreList* CurrentList();
  void RefreshGrid();
  void LayoutControls();
  // Publishes entry index of the shown list.
  void PublishRecord(int index);

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void cbGameChange();
  void SortBy(const std::array<scores::TSortMode, 4>& order);
  void LoadImages();
  void cbSelectAllClick();
  void LBMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint client);
  void btDelClick();
  void LBClick();
  void LBDrawCell(QPainter& canvas, int col, int row, const QRect& rect,
                  platform::TGridDrawState state);
  void btInternetClick();
  void LBDblClick();
  void ReportIfNotSaved(bool saved);

  QPushButton* btDel;
  QLabel* Label2;
  QComboBox* cbGame;
  QCheckBox* cbSelectAll;
  QPushButton* btInternet;
  QPlainTextEdit* Memo;
  platform::TStringGrid* LB;
  QPushButton* btSortScore;
  QPushButton* btSortDate;
  QPushButton* btSortName;
  QPushButton* btClose;
  QPushButton* btSortGame;
  std::array<QPixmap, 5> Images;
  bool PositionApplied = false;
};
