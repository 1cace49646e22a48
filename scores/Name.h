#pragma once

#include <QDialog>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;

// Asks for the player's name at the end of a game with a positive score,
// offering the names used before, the last one first. exec() returns
// QDialog::Accepted for Yes and QDialog::Rejected for No (or Esc). Once the
// user has changed the name, every close remembers the names in the settings
// file, the one in the box first.
class TfmName : public QDialog {
  Q_OBJECT

 public:
  // mainWindow is the window it first opens centred on.
  explicit TfmName(QWidget* mainWindow);

  // The text above the name; the dialog grows with it.
  void SetInfo(const std::string& text);
  // The name in the box, as typed.
  std::string PlayerName() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void FormShow();
  void FormClose();

  QComboBox* cbName;
  QPushButton* btYes;
  QPushButton* btNo;
  QLabel* lbInfo;
  bool NamesChanged = false;
  bool PositionApplied = false;
};
