#pragma once

#include <QDialog>
#include <string>

#include "GameState.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;

// The game options. Every change is written to "dropla.ini" at once and the
// controls are read back from the file, so they show what the file holds with
// the rules of a tournament applied. OK only closes; Modified tells the main
// window to apply the settings again.
class TfmOptions : public QDialog {
  Q_OBJECT

 public:
  // mainWindow is the window it first opens centred on.
  explicit TfmOptions(QWidget* mainWindow);

  // Reloads Settings from the settings file and shows it.
  void LoadControls();
  // Copies the controls into Settings and saves it, when they differ from it.
  void ApplyControls();

  // The names of the sizes and speeds in the lists ("Standard", "Fast"...);
  // empty outside them.
  std::string SizeText(int size) const;
  std::string SpeedText(int speed) const;

  // Set by every change of a setting; cleared when the dialog is shown.
  bool Modified = false;
  GameState Settings;

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void rgTournamentClick();
  void cbGameTypeClick();
  void cbSizeClick();

  QComboBox* cbGameType;
  QButtonGroup* rgTournament;
  QComboBox* cbSize;
  QComboBox* cbSpeed;
  QCheckBox* cbShowNext;
  QCheckBox* cbDiagonal;
  QButtonGroup* rgKeyboard;
  QCheckBox* cbMusic;
  bool PositionApplied = false;
};
