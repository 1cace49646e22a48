/*
 * Drives the settings dialog through the movie fixture: it opens the dialog with the setup button,
 * reads slider thumbs and the frames of check boxes and radio buttons, clicks and drags the
 * controls, then checks what OK and Cancel leave in the root's settings, the sounds, the board and
 * the painter. The helpers all read clips under "wsetup.", so each test calls Open before using
 * them.
 */
#include <QImage>
#include <QPainter>

#include "MovieFixture.h"
#include "SetupThumbs.h"

namespace {

class SettingsDialog : public MovieFixture {
 protected:
  void Open() {
    ClickOn("btSetup");
    ASSERT_TRUE(Find("wsetup"));
  }
  // The thumb's x is in the slider's units, and Drag takes the same units.
  double Thumb(const std::string& slider) { return Find("wsetup." + slider + ".t")->X(); }
  // Frame 1 counts as on and any other frame as off.
  bool On(const std::string& control) { return Find("wsetup." + control)->CurrentFrame() == 1; }
  // A check box or radio button is clicked on its box; its animation runs out.
  void Toggle(const std::string& control) {
    ClickOn("wsetup." + control, QPointF(8, 0));
    // On reads the frame only after these twelve frames, so the checks see the settled state and
    // not a frame mid-animation.
    Frames(12);
  }
  // MakeZolm writes the board into vZolm, so the string is a snapshot that later boards can be
  // compared against.
  std::string Board() {
    Movie->Game().MakeZolm();
    return Root().vZolm;
  }
};

TEST_F(SettingsDialog, OpensWithTheSettings) {
  Root().vDColor = 0xC000FF;
  Root().vVolume = 50;
  Root().vLevel = 2;
  Root().vBAnim = false;
  Root().vLQ = true;
  Open();
  EXPECT_TRUE(Root().vDialog);
  // Colour thumbs run from 16 for 0 to 144 for 255. Red 0xC0 = 192 sits at 16 + 192 × 128 / 255 ≈
  // 112.376, hence the tolerance; green 0 gives 16 and blue 255 gives 144.
  EXPECT_NEAR(Thumb("sR"), 112.376, 0.001);
  EXPECT_DOUBLE_EQ(Thumb("sG"), 16);
  EXPECT_DOUBLE_EQ(Thumb("sB"), 144);
  // The volume thumb is 16 at 0 and 80 at 100, so volume 50 sits at 48.
  EXPECT_DOUBLE_EQ(Thumb("sVol"), 48);
  EXPECT_FALSE(On("rbNovice"));
  EXPECT_TRUE(On("rbExpert"));
  EXPECT_FALSE(On("rbMaster"));
  // cbAS and cbSound are not set above, so they show the fixture's starting settings.
  EXPECT_TRUE(On("cbAS"));
  EXPECT_FALSE(On("cbAnim"));
  EXPECT_TRUE(On("cbSound"));
  EXPECT_TRUE(On("cbLQ"));
}

TEST_F(SettingsDialog, ChecksAndRadiosAsClicked) {
  Open();
  Toggle("cbAS");
  EXPECT_FALSE(On("cbAS"));
  Toggle("cbAS");
  EXPECT_TRUE(On("cbAS"));
  // the radio that is on stays on; another takes over from it
  Toggle("rbNovice");
  EXPECT_TRUE(On("rbNovice"));
  Toggle("rbMaster");
  EXPECT_FALSE(On("rbNovice"));
  EXPECT_TRUE(On("rbMaster"));
  EXPECT_FALSE(On("rbExpert"));
}

TEST_F(SettingsDialog, OkAppliesEverySetting) {
  Open();
  // Position 48 maps back to volume 50.
  Drag("wsetup.sVol.t", QPointF(48, 0));
  Toggle("cbAS");
  Toggle("cbAnim");
  Toggle("cbLQ");
  ClickOn("wsetup.btOK");
  EXPECT_FALSE(Find("wsetup"));
  EXPECT_FALSE(Root().vDialog);
  EXPECT_DOUBLE_EQ(Root().vVolume, 50);
  EXPECT_FALSE(Root().vAS);
  EXPECT_FALSE(Root().vBAnim);  // it came out on from the first start
  EXPECT_TRUE(Root().vSound);
  EXPECT_TRUE(Root().vLQ);
  // the sounds play at the new volume
  Sounds.clear();
  ClickOn("btHelp");
  ASSERT_FALSE(Sounds.empty());
  EXPECT_DOUBLE_EQ(Sounds.back().Volume, 50);
}

TEST_F(SettingsDialog, TheVolumeIsNotRounded) {
  Open();
  // Position 17 is one unit past the empty end: 1 × 50 / 32 = 1.5625, a value that rounding would
  // lose.
  Drag("wsetup.sVol.t", QPointF(17, 0));
  ClickOn("wsetup.btOK");
  EXPECT_NEAR(Root().vVolume, 1.5625, 1e-9);
}

TEST_F(SettingsDialog, SoundOffSilencesTheClicks) {
  Open();
  Toggle("cbSound");
  ClickOn("wsetup.btOK");
  Sounds.clear();
  ClickOn("btHelp");
  EXPECT_TRUE(Sounds.empty());
}

// Confirming the same level keeps the board and the score, while a new level resets vLMax to 1 and
// the score to 0 and deals a new board.
TEST_F(SettingsDialog, ANewLevelStartsANewGameAndTheSameLevelKeepsTheBoard) {
  Root().vSC = 120;
  const std::string board = Board();
  Open();
  ClickOn("wsetup.btOK");
  EXPECT_EQ(Board(), board);
  EXPECT_EQ(Root().vSC, 120);

  Open();
  Toggle("rbMaster");
  ClickOn("wsetup.btOK");
  EXPECT_EQ(Root().vLevel, 3);
  EXPECT_EQ(Root().vLMax, 1);
  EXPECT_EQ(Root().vSC, 0);
  EXPECT_NE(Board(), board);
}

TEST_F(SettingsDialog, ColourThumbsShowTheSchemeAtOnceAndCancelRestoresIt) {
  const int before = Root().vDColor;
  const QRgb frameFace = Find("F")->PartColor("_f", Qt::black).rgb();
  Open();
  // Position 16 zeroes red, and both the main frame's face and the dialog's face take the new
  // colour before OK is pressed.
  Drag("wsetup.sR.t", QPointF(16, 0));
  EXPECT_EQ(Root().vDColor, before & 0x00FFFF);
  EXPECT_EQ(Find("F")->PartColor("_f", Qt::black).rgb() & 0xFFFFFF, QRgb(before & 0x00FFFF));
  EXPECT_EQ(Find("wsetup")->PartColor("_f", Qt::black).rgb() & 0xFFFFFF, QRgb(before & 0x00FFFF));
  // Sound is switched off here so that Cancel is also seen to restore vSound.
  Toggle("cbSound");
  ClickOn("wsetup.btCancel");
  EXPECT_FALSE(Find("wsetup"));
  EXPECT_FALSE(Root().vDialog);
  EXPECT_EQ(Root().vDColor, before);
  EXPECT_EQ(Find("F")->PartColor("_f", Qt::black).rgb(), frameFace);
  EXPECT_TRUE(Root().vSound);
}

TEST_F(SettingsDialog, OkKeepsTheColourOfTheThumbs) {
  Open();
  // ColorThumb turns a channel value into a thumb position, so green becomes 0x12 in 0xC012FF.
  Drag("wsetup.sG.t", QPointF(zolm::ColorThumb(0x12), 0));
  ClickOn("wsetup.btOK");
  EXPECT_EQ(Root().vDColor, 0xC012FF);
}

TEST_F(SettingsDialog, GraphicsAccelerationPaintsWithoutSmoothing) {
  for (const bool lowQuality : {true, false}) {
    Open();
    // The dialog is reopened on each pass, and the box is toggled only when it differs from the
    // wanted setting.
    if (On("cbLQ") != lowQuality) Toggle("cbLQ");
    ClickOn("wsetup.btOK");
    ASSERT_EQ(Root().vLQ, lowQuality);
    // Applying the setting must mark a region as changed, or no repaint would pick it up.
    EXPECT_FALSE(Movie->TakeChangedRegion().isEmpty());
    QImage image(80, 60, QImage::Format_ARGB32);
    QPainter painter(&image);
    Movie->Paint(painter);
    EXPECT_EQ(painter.testRenderHint(QPainter::Antialiasing), !lowQuality);
  }
}

}  // namespace
