/*
 * Builds the options dialog with fixed geometry and routes every user change through Guarded into
 * one of three handlers. Each handler sets Modified, gets its change into the settings file and
 * then calls LoadControls. LoadControls reloads Settings from the file and refills the controls,
 * so they show what the file holds rather than what was clicked. The changes reach the file
 * through ApplyControls, or through Settings.SetGameType for the game type. showEvent reloads on
 * each show by the program and centres the dialog the first time, and done applies the controls
 * once more when anything was modified.
 */
#include "Options.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <exception>

#include "BorderIcons.h"
#include "DialogLook.h"
#include "Fonts.h"
#include "MessageBox.h"
#include "Zazoza.h"

namespace {
// The position of a name in the list is the game type index: LoadControls selects by
// Settings.GetGameType() and ApplyControls stores currentIndex() as GameType.
const char* const GameNames[] = {"Hex dropla",     "Hex rurivi",        "Classic dropla",
                                 "Classic rurivi", "Triangular dropla", "Triangular rurivi"};
const char* const SizeNames[] = {"Small", "Standard", "Large"};
const char* const SpeedNames[] = {"Full manual", "Slow",   "Medium",    "Fast",
                                  "Accelerating", "Random", "Tournament"};


// A failure of a handler is shown as the application shows any failure; the
// handler ends there.
template <typename Handler>
void Guarded(Handler handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    platform::ShowMessage(e.what());
  }
}

QFrame* Panel(QWidget* parent, QRect bounds) {
  auto* panel = new QFrame(parent);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(2);
  panel->setGeometry(bounds);
  return panel;
}

// Buttons get ids 0, 1, … in item order, stacked 20 pixels apart from 18 inside the box, so two
// items sit at 18 and 38. The group is a child of the box and lives as long as it, and callers
// read id 0 as the first choice.
QButtonGroup* RadioGroup(QWidget* parent, const char* name, const char* caption,
                         std::initializer_list<const char*> items, QRect bounds) {
  auto* box = new QGroupBox(caption, parent);
  box->setObjectName(name);
  box->setGeometry(bounds);
  auto* group = new QButtonGroup(box);
  int id = 0, top = 18;
  for (const char* item : items) {
    auto* button = new QRadioButton(item, box);
    button->setGeometry(12, top, bounds.width() - 24, 18);
    group->addButton(button, id++);
    top += 20;
  }
  return group;
}

QComboBox* List(QWidget* parent, const char* name, std::initializer_list<const char*> items) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  for (const char* item : items) list->addItem(item);
  return list;
}

QCheckBox* Tick(QWidget* parent, const char* name, const char* caption = "") {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  return box;
}

// An index outside the list, such as -1 or 3 for the three sizes, gives an empty string instead of
// a failing lookup.
std::string ItemText(const QComboBox* list, int index) {
  return index >= 0 && index < list->count() ? list->itemText(index).toStdString() : std::string();
}
}  // namespace

TfmOptions::TfmOptions(QWidget* mainWindow) : QDialog(mainWindow) {
  setObjectName("fmOptions");
  setWindowTitle("Game options");
  // A caption without buttons; a close that the window manager still offers closes it, as Esc and OK do.
  platform::SetBorderIcons(this, {});
  setFont(platform::MakeFont("MS Sans Serif", -11));
  scores::UseInfoBackground(this);
  setFixedSize(318, 333);

  QFrame* panel1 = Panel(this, {0, 0, 318, 37});
  auto* label4 = new QLabel("Game type", panel1);
  label4->setFont(platform::MakeFont("Arial", -16, platform::fsBold));
  label4->setGeometry(8, 8, 100, 21);
  cbGameType = List(panel1, "cbGameType", {GameNames[0], GameNames[1], GameNames[2], GameNames[3],
                                            GameNames[4], GameNames[5]});
  cbGameType->setFont(platform::MakeFont("Arial", -16, platform::fsBold));
  cbGameType->setGeometry(112, 5, 198, 27);

  // Id 0 is the Internet tournament and id 1 is training; Settings.Tournament is true exactly when
  // id 0 is checked.
  rgTournament = RadioGroup(this, "rgTournament", "Tournament", {"Internet tournament ", "Training"},
                            {0, 37, 318, 66});

  auto* gbTraining = new QGroupBox("Training options", this);
  gbTraining->setGeometry(0, 103, 318, 114);
  const char* captions[] = {"Size of glass", "Speed", "Preview next piece",
                            "Left/Right keys moves figure by diagonal"};
  // The four captions fall at 20, 43, 66 and 89, level with the size list, the speed list and the
  // two ticks placed below at 18, 41, 66 and 89.
  for (int i = 0; i < 4; ++i) (new QLabel(captions[i], gbTraining))->setGeometry(10, 20 + 23 * i, 240, 19);
  cbSize = List(gbTraining, "cbSize", {SizeNames[0], SizeNames[1], SizeNames[2]});
  cbSize->setGeometry(170, 18, 138, 21);
  cbSpeed = List(gbTraining, "cbSpeed", {SpeedNames[0], SpeedNames[1], SpeedNames[2], SpeedNames[3],
                                         SpeedNames[4], SpeedNames[5], SpeedNames[6]});
  cbSpeed->setGeometry(170, 41, 138, 21);
  cbShowNext = Tick(gbTraining, "cbShowNext");
  cbShowNext->setGeometry(290, 66, 18, 19);
  cbDiagonal = Tick(gbTraining, "cbDiagonal");
  cbDiagonal->setGeometry(290, 89, 18, 19);

  rgKeyboard = RadioGroup(this, "rgKeyboard", "Keyboard",
                          {"One touch drop down", "Cautious drop down"}, {0, 217, 318, 64});

  QFrame* panel2 = Panel(this, {0, 281, 318, 52});
  cbMusic = Tick(panel2, "cbMusic", "Music On");
  cbMusic->setGeometry(12, 16, 120, 19);
  auto* btClose = new QPushButton("OK", panel2);
  btClose->setObjectName("btClose");
  btClose->setGeometry(226, 13, 80, 27);
  btClose->setDefault(true);

  // Only the user's choices are changes; filling the controls from the file
  // raises none of these signals.
  connect(cbGameType, &QComboBox::activated, this, [this] { Guarded([this] { cbGameTypeClick(); }); });
  connect(rgTournament, &QButtonGroup::idClicked, this,
          [this] { Guarded([this] { rgTournamentClick(); }); });
  // Every other control shares this one handler, so a change to any of them applies all controls
  // at once and reloads them.
  const auto sizeClick = [this] { Guarded([this] { cbSizeClick(); }); };
  connect(cbSize, &QComboBox::activated, this, sizeClick);
  connect(cbSpeed, &QComboBox::activated, this, sizeClick);
  connect(cbShowNext, &QCheckBox::clicked, this, sizeClick);
  connect(cbDiagonal, &QCheckBox::clicked, this, sizeClick);
  connect(rgKeyboard, &QButtonGroup::idClicked, this, sizeClick);
  connect(cbMusic, &QCheckBox::clicked, this, sizeClick);
  connect(btClose, &QPushButton::clicked, this, &QDialog::accept);
}

std::string TfmOptions::SizeText(int size) const { return ItemText(cbSize, size); }

std::string TfmOptions::SpeedText(int speed) const { return ItemText(cbSpeed, speed); }

// Reads the file anew on each call, so after any handler the controls match the file.
void TfmOptions::LoadControls() {
  Settings.Load(scores::SettingsFile());
  cbGameType->setCurrentIndex(Settings.GetGameType());
  rgTournament->button(Settings.Tournament ? 0 : 1)->setChecked(true);
  rgKeyboard->button(Settings.DropDown ? 0 : 1)->setChecked(true);
  cbSize->setCurrentIndex(Settings.GetSize());
  cbSpeed->setCurrentIndex(Settings.GetSpeed());
  cbShowNext->setChecked(Settings.ShowNext);
  cbDiagonal->setChecked(Settings.GetDiagonal());
  // The tick shows music only when sound is on too, but ApplyControls writes it back to MusicOn
  // alone and leaves SoundOn as loaded.
  cbMusic->setChecked(Settings.SoundOn && Settings.MusicOn);
  // Size, speed and diagonal moves can be changed only in training; the preview tick and the
  // keyboard choice stay enabled in both modes.
  const bool training = rgTournament->checkedId() == 1;
  cbSize->setEnabled(training);
  cbSpeed->setEnabled(training);
  cbDiagonal->setEnabled(training);
}

void TfmOptions::ApplyControls() {
  // Each control is compared by the same mapping LoadControls used to set it, so applying straight
  // after a reload finds nothing changed and writes nothing.
  const bool unchanged = cbGameType->currentIndex() == Settings.GetGameType() &&
                         (rgKeyboard->checkedId() == 0) == Settings.DropDown &&
                         cbSize->currentIndex() == Settings.GetSize() &&
                         cbSpeed->currentIndex() == Settings.GetSpeed() &&
                         cbShowNext->isChecked() == Settings.ShowNext &&
                         cbDiagonal->isChecked() == Settings.GetDiagonal() &&
                         cbMusic->isChecked() == (Settings.SoundOn && Settings.MusicOn) &&
                         (rgTournament->checkedId() == 0) == Settings.Tournament;
  // With no game type selected (index -1) nothing is stored either.
  if (unchanged || cbGameType->currentIndex() < 0) return;
  Settings.GameType = cbGameType->currentIndex();
  Settings.Tournament = rgTournament->checkedId() == 0;
  Settings.DropDown = rgKeyboard->checkedId() == 0;
  Settings.Size = cbSize->currentIndex();
  Settings.Speed = cbSpeed->currentIndex();
  Settings.ShowNext = cbShowNext->isChecked();
  Settings.Diagonal = cbDiagonal->isChecked();
  Settings.MusicOn = cbMusic->isChecked();
  Settings.Save(scores::SettingsFile());
}

void TfmOptions::rgTournamentClick() {
  // idClicked also fires on the button already checked; such a click matches Settings and changes
  // nothing, not even Modified.
  if ((rgTournament->checkedId() == 0) == Settings.Tournament) return;
  Modified = true;
  ApplyControls();
  LoadControls();
}

// Unlike the other handlers it does not call ApplyControls: the index goes to
// Settings.SetGameType, and LoadControls then reloads Settings from the file and shows what the
// file holds.
void TfmOptions::cbGameTypeClick() {
  Settings.SetGameType(cbGameType->currentIndex());
  Modified = true;
  LoadControls();
}

void TfmOptions::cbSizeClick() {
  Modified = true;
  ApplyControls();
  LoadControls();
}

void TfmOptions::showEvent(QShowEvent* event) {
  // Show events the window system sends on its own, as when a minimised window is restored,
  // neither reload the controls nor clear Modified.
  if (!event->spontaneous()) {
    Guarded([this] { LoadControls(); });
    Modified = false;
    // The dialog is centred on its parent only the first time; later shows keep the place the user
    // left it.
    if (!PositionApplied) {
      scores::CentreAt(this, scores::CentreOf(parentWidget()));
      PositionApplied = true;
    }
  }
  QDialog::showEvent(event);
}

void TfmOptions::done(int result) {
  // OK, Esc and the window's close all end here, and ApplyControls still writes nothing when the
  // controls match Settings.
  if (Modified) Guarded([this] { ApplyControls(); });
  QDialog::done(result);
}
