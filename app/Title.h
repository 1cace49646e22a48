#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

// The start-up window: a picture, the tournament's address, a short
// description, the control keys, Start, More games and "Do not show".
class TfmTitle : public QDialog {
  Q_OBJECT

 public:
  explicit TfmTitle(QWidget* parent = nullptr);

  // 1 start the game; 2 end the program (refused display or closed window).
  int Execute();

 protected:
  // There is no cancel button: Esc does nothing.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormCreate();
  void SetupInfo();
  void lbLinkClick();
  void btMoreGamesClick();
  void cbDoNotShowClick();

  QLabel* Bee;
  QLabel* lbLinkInfo;
  QLabel* lbLink;
  QPushButton* btStart;
  QPushButton* btMoreGames;
  QWidget* PanelDoNotShow;
  QCheckBox* cbDoNotShow;
  int ModalResult = 0;
};
