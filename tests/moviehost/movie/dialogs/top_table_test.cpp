/*
 * Tests the top-table dialog and the window buttons through the movie fixture: opening with btTop,
 * Play closing it, Best publishing an address recorded in Opened, btTop being refused during a
 * flight, and a dragged title bar kept within the 800 by 600 stage.
 */
#include "MovieFixture.h"
#include "PublishBest.h"

namespace {

class TopTableDialog : public MovieFixture {};

TEST_F(TopTableDialog, TheTopButtonShowsTheLevelAndPlayKeepsTheGame) {
  Root().vLevel = 2;
  Movie->Top().TopAdd(2, "Ann", 300);
  Root().vSC = 55;
  // vRestart is set beforehand to show that opening the table clears it.
  Root().vRestart = true;
  ClickOn("btTop");
  ASSERT_TRUE(Find("wtop"));
  EXPECT_TRUE(Root().vDialog);
  EXPECT_FALSE(Root().vRestart);
  ClickOn("wtop.btPlay");
  EXPECT_FALSE(Find("wtop"));
  EXPECT_FALSE(Root().vDialog);
  // An unchanged score shows that Play did not start a new game.
  EXPECT_EQ(Root().vSC, 55);
}

TEST_F(TopTableDialog, BestPublishesTheLevelsFirstEntryAndStaysOpen) {
  Root().vLevel = 3;
  Movie->Top().TopAdd(3, "Cy", 900);
  Movie->Top().TopAdd(3, "Di", 100);
  ClickOn("btTop");
  ClickOn("wtop.btBest");
  ASSERT_EQ(Opened.size(), 1u);
  EXPECT_EQ(Opened[0], zolm::PublishAddress(Movie->Top(), 3));
  // The address depends on the level, so level 1's would differ from level 3's.
  EXPECT_NE(Opened[0], zolm::PublishAddress(Movie->Top(), 1));
  EXPECT_TRUE(Find("wtop"));
}

// While a ball flies, the top table does not open; the settings and the help do.
TEST_F(TopTableDialog, WindowButtonsDuringAFlight) {
  Root().vCC = zolm::cmBM;
  ClickOn("btTop");
  EXPECT_FALSE(Find("wtop"));
  ClickOn("btSetup");
  EXPECT_TRUE(Find("wsetup"));
  ClickOn("wsetup.btCancel");
  ClickOn("btHelp");
  EXPECT_TRUE(Find("whelp"));
}

TEST_F(TopTableDialog, ADraggedTitleBarStaysOnTheStage) {
  ClickOn("btHelp");
  const TClipRef help = Find("whelp");
  // The drag goes far past the top-left corner, and the window's position must stay at or above
  // zero.
  Drag("whelp.title", QPointF(-900, -900));
  EXPECT_GE(help->X(), 0);
  EXPECT_GE(help->Y(), 0);
  Drag("whelp.title", QPointF(2000, 2000));
  // The right and bottom edges add the symbol's bounds to the position.
  EXPECT_LE(help->X() + help->Symbol().Bounds.width(), 800);
  EXPECT_LE(help->Y() + help->Symbol().Bounds.height(), 600);
}

}  // namespace
