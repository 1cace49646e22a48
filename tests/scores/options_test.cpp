/*
 * Drives the TfmOptions dialog through its widgets and checks what it shows and what it writes to
 * the INI file at IniPath. Each test writes a starting INI text, builds and shows a fresh dialog
 * through Open, clicks or picks controls found by object name, and then reads keys back through
 * TIniFile, which returns "<missing>" when a key is absent. The tests pin these behaviours: each
 * control writes through as soon as it changes; the tournament choice fixes and disables Size,
 * Speed and Diagonal; any change sets Modified and the next showing clears it; and a refused write
 * is reported through Messages.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <memory>

#include "DialogTestSupport.h"
#include "IniFile.h"
#include "Options.h"

namespace {
using scores::test::DialogTest;

class OptionsTest : public DialogTest {
 protected:
  // The INI is written before the dialog is constructed, so the dialog starts from that text;
  // assigning to Dialog destroys any dialog an earlier call made.
  void Open(const std::string& ini) {
    WriteIni(ini);
    Dialog = std::make_unique<TfmOptions>(nullptr);
    Dialog->show();
  }
  std::string Read(const std::string& section, const std::string& key) const {
    return TIniFile(IniPath()).ReadString(section, key, "<missing>");
  }
  // Buttons are taken in the order findChildren returns them, and the tests treat item 0 of
  // rgTournament as the tournament choice and item 1 as training.
  QRadioButton* Radio(const char* group, int item) {
    return Part<QGroupBox>(Dialog.get(), group)->findChildren<QRadioButton*>().at(item);
  }
  QComboBox* List(const char* name) { return Part<QComboBox>(Dialog.get(), name); }
  QCheckBox* Tick(const char* name) { return Part<QCheckBox>(Dialog.get(), name); }

  std::unique_ptr<TfmOptions> Dialog;
};

// With an empty INI and no clicks, closing must not create the file, so merely opening the dialog
// writes nothing.
TEST_F(OptionsTest, OpeningAndClosingWritesNothing) {
  Open("");
  Part<QPushButton>(Dialog.get(), "btClose")->click();
  EXPECT_FALSE(Dialog->isVisible());
  EXPECT_FALSE(Dialog->Modified);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(IniPath())));
}

// In tournament mode Size, Speed and Diagonal are greyed because their values are fixed, while
// ShowNext stays editable.
TEST_F(OptionsTest, DefaultsShowATournamentWithTheTrainingOptionsDisabled) {
  Open("");
  EXPECT_TRUE(Radio("rgTournament", 0)->isChecked());
  EXPECT_TRUE(Radio("rgKeyboard", 1)->isChecked());
  EXPECT_EQ(List("cbSize")->currentText(), "Standard");
  EXPECT_EQ(List("cbSpeed")->currentText(), "Tournament");
  EXPECT_FALSE(List("cbSize")->isEnabled());
  EXPECT_FALSE(List("cbSpeed")->isEnabled());
  EXPECT_FALSE(Tick("cbDiagonal")->isEnabled());
  EXPECT_TRUE(Tick("cbShowNext")->isEnabled());
  EXPECT_TRUE(Tick("cbMusic")->isChecked());
}

struct TrainingCase {
  int gameType;
  bool diagonal;
};

class TrainingChoiceTest : public OptionsTest, public testing::WithParamInterface<TrainingCase> {};

// Switching to training writes Tournament=0 and copies the fixed tournament values into the
// section of the selected game type: Size 1, Speed 6 and that type's Diagonal. The newly enabled
// controls therefore start where the tournament left them.
TEST_P(TrainingChoiceTest, CopiesTheTournamentValuesOfTheDisabledControls) {
  const auto& c = GetParam();
  Open("[Common]\nGameType=" + std::to_string(c.gameType) + "\n");
  Radio("rgTournament", 1)->click();
  EXPECT_TRUE(Dialog->Modified);
  EXPECT_TRUE(List("cbSize")->isEnabled());
  EXPECT_TRUE(Tick("cbDiagonal")->isEnabled());
  EXPECT_EQ(List("cbSize")->currentText(), "Standard");
  EXPECT_EQ(List("cbSpeed")->currentText(), "Tournament");
  EXPECT_EQ(Tick("cbDiagonal")->isChecked(), c.diagonal);
  const std::string section = "GameType" + std::to_string(c.gameType);
  EXPECT_EQ(Read(section, "Tournament"), "0");
  EXPECT_EQ(Read(section, "Size"), "1");
  EXPECT_EQ(Read(section, "Speed"), "6");
  EXPECT_EQ(Read(section, "Diagonal"), c.diagonal ? "1" : "0");
}

// The tournament value of Diagonal depends on the game type: it is set for types 0 and 5 and clear
// for types 2 and 3.
INSTANTIATE_TEST_SUITE_P(Types, TrainingChoiceTest,
                         testing::Values(TrainingCase{0, true}, TrainingCase{2, false},
                                         TrainingCase{3, false}, TrainingCase{5, true}));

// The section starts from training values Size 0 (shown as Small) and Speed 2. Choosing tournament
// overwrites Speed with 6 and shows the fixed values again.
TEST_F(OptionsTest, TournamentChoiceDisablesAndShowsTheFixedValues) {
  Open("[GameType0]\nTournament=0\nSize=0\nSpeed=2\nDiagonal=0\n");
  EXPECT_EQ(List("cbSize")->currentText(), "Small");
  Radio("rgTournament", 0)->click();
  EXPECT_FALSE(List("cbSize")->isEnabled());
  EXPECT_EQ(List("cbSize")->currentText(), "Standard");
  EXPECT_EQ(List("cbSpeed")->currentText(), "Tournament");
  EXPECT_TRUE(Tick("cbDiagonal")->isChecked());
  EXPECT_EQ(Read("GameType0", "Tournament"), "1");
  EXPECT_EQ(Read("GameType0", "Speed"), "6");
}

// The keyboard choice lands in Common rather than GameType1 because it is shared by every game
// type. SizeText and SpeedText map stored numbers to labels, 1 to Standard and 3 to Fast.
TEST_F(OptionsTest, TrainingControlsWriteThroughAndReadBack) {
  Open("[GameType1]\nTournament=0\n[Common]\nGameType=1\n");
  Pick(List("cbSpeed"), 3);
  Pick(List("cbSize"), 2);
  Tick("cbShowNext")->click();
  Radio("rgKeyboard", 0)->click();
  EXPECT_EQ(Read("GameType1", "Speed"), "3");
  EXPECT_EQ(Read("GameType1", "Size"), "2");
  EXPECT_EQ(Read("GameType1", "ShowNext"), "0");
  EXPECT_EQ(Read("Common", "DropDown"), "1");
  EXPECT_EQ(Dialog->SizeText(1) + Dialog->SpeedText(3), "StandardFast");
}

// With SoundOn=0 the music tick refuses to become checked, yet the attempt still counts as a
// modification.
TEST_F(OptionsTest, MusicNeedsTheSound) {
  Open("[Common]\nSoundOn=0\nMusicOn=0\n");
  Tick("cbMusic")->click();
  EXPECT_FALSE(Tick("cbMusic")->isChecked());
  EXPECT_EQ(Read("Common", "MusicOn"), "0");
  EXPECT_TRUE(Dialog->Modified);
}

// Picking game type 3 stores it in Common and reloads every per-type control from GameType3, while
// the keyboard radio still follows DropDown in Common.
TEST_F(OptionsTest, AnotherGameTypeShowsItsOwnSection) {
  Open("[Common]\nDropDown=1\n[GameType3]\nTournament=0\nSize=2\nSpeed=3\nShowNext=0\nDiagonal=1\n");
  Pick(List("cbGameType"), 3);
  EXPECT_EQ(Read("Common", "GameType"), "3");
  EXPECT_TRUE(Radio("rgTournament", 1)->isChecked());
  EXPECT_EQ(List("cbSize")->currentText(), "Large");
  EXPECT_EQ(List("cbSpeed")->currentText(), "Fast");
  EXPECT_FALSE(Tick("cbShowNext")->isChecked());
  EXPECT_TRUE(Tick("cbDiagonal")->isChecked());
  EXPECT_TRUE(Radio("rgKeyboard", 0)->isChecked()) << "common to every type";
}

// Modified records that something was written, not that the values differ, so toggling back still
// leaves it set until the dialog is shown again.
TEST_F(OptionsTest, ChangingBackLeavesModifiedSet) {
  Open("");
  Tick("cbShowNext")->click();
  Tick("cbShowNext")->click();
  EXPECT_EQ(Read("GameType0", "ShowNext"), "1");
  EXPECT_TRUE(Dialog->Modified);
  Dialog->hide();
  Dialog->show();
  EXPECT_FALSE(Dialog->Modified) << "cleared by the next showing";
}

// Clicking the radio button that is already checked is not a change, so nothing is written and the
// file is not created.
TEST_F(OptionsTest, TheSelectedTournamentItemAgainChangesNothing) {
  Open("");
  Radio("rgTournament", 0)->click();
  EXPECT_FALSE(Dialog->Modified);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(IniPath())));
}

// A directory at the INI path makes the write fail; the message names the path, and the tick keeps
// the user's click.
TEST_F(OptionsTest, RefusedWriteIsShownAndKeepsTheChoice) {
  Open("");
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(IniPath())));
  Tick("cbShowNext")->click();
  EXPECT_EQ(Messages, std::vector<std::string>{"Unable to write to " + IniPath()});
  EXPECT_TRUE(Dialog->Modified);
  EXPECT_FALSE(Tick("cbShowNext")->isChecked()) << "the user's choice until the next reload";
}

}  // namespace
