/*
 * Drives the whole end of a game through the movie. EndGame opens the game-over dialog, and its OK
 * opens the name dialog one frame later when the total earns a place. A name entry records the
 * result and shows the top table with a new game due, which Play starts or Close saves. Other
 * dialogs and shots stay blocked throughout, and closing a lost game at any point saves a fresh
 * board at score 0.
 */
#include "MovieFixture.h"
#include "OpenDialogs.h"
#include "TopTable.h"

namespace {

class EndOfGame : public MovieFixture {
 protected:
  // Fills the level's table with ten results, the tenth scoring `tenth`.
  void FillTop(int level, std::int64_t tenth) {
    // Scores rise with i, so the lowest one, `tenth`, ends at place 9.
    for (int i = 0; i < 10; ++i) Movie->Top().TopAdd(level, "P" + std::to_string(i), tenth + 100 * i);
  }
  // Game over, then OK: the name dialog opens in the next frame when it is due.
  void FinishAndOk(double score, bool cleared) {
    EndGame(score, cleared);
    ClickOn("wgo.btOK");
    Frames(1);
  }
  void EnterName(const std::string& typed) {
    ASSERT_TRUE(Find("wen"));
    // The field is emptied first so that only the typed text is entered, whatever name the dialog
    // showed.
    Find("wen.tName")->SetText("");
    Type(typed);
    ClickOn("wen.btOK");
  }
  // The table opened after a name entry sits at a fixed depth of the stage root, so it is looked
  // up there rather than by name.
  TClipRef TopAfterName() { return Movie->Stage().Root().ChildAt(dialog::TopAfterNameDepth); }
  // Whether a click in the field would fire, the state machine waiting for a shot.
  bool Shooting() {
    const int state = Root().vCC;
    // The state is forced to cmNothing so that only an open dialog can stop the click; the real
    // state is put back afterwards.
    Root().vCC = zolm::cmNothing;
    Click(QPointF(300, 300));
    const bool fired = Root().vCC == zolm::cmBMCalc;
    Root().vCC = state;
    return fired;
  }
};

TEST_F(EndOfGame, TheGameOverDialogShowsScoreBonusAndTotal) {
  EndGame(450, true);
  ASSERT_TRUE(Find("wgo"));
  EXPECT_TRUE(Root().vDialog);
  EXPECT_EQ(Shown("wgo.sScore"), 450);
  EXPECT_EQ(Shown("wgo.sBonus"), 450);
  // A cleared board doubles the score: the bonus equals the 450 score, giving a total of 900.
  EXPECT_EQ(Shown("wgo.sTotal"), 900);
}

struct NameDialogCase {
  double score;
  bool cleared;
  std::int64_t tenth;
  bool asks;
};

class NameDialogOpening : public EndOfGame, public testing::WithParamInterface<NameDialogCase> {};

TEST_P(NameDialogOpening, OnlyForATotalAboveZeroAndAboveTheTenthScore) {
  const NameDialogCase& c = GetParam();
  if (c.tenth > 0) FillTop(1, c.tenth);
  FinishAndOk(c.score, c.cleared);
  EXPECT_FALSE(Find("wgo"));
  EXPECT_EQ(bool(Find("wen")), c.asks);
  EXPECT_EQ(Root().vDialog, c.asks);
  if (!c.asks) {
    EXPECT_EQ(Root().vSC, 0);  // a new game instead
  }
}

// 150 on a cleared board makes 300, which only equals the tenth score, so no dialog; 151 makes
// 302, which is above it. With tenth 0 the table is left empty, with every score 0.
INSTANTIATE_TEST_SUITE_P(Totals, NameDialogOpening,
                         testing::Values(NameDialogCase{0, false, 0, false}, NameDialogCase{10, false, 0, true},
                                         NameDialogCase{300, false, 300, false},
                                         NameDialogCase{150, true, 300, false},
                                         NameDialogCase{151, true, 300, true}));

TEST_F(EndOfGame, ANameEntryShowsTheTopTableAndPlayStartsANewGame) {
  FinishAndOk(200, true);
  EnterName("Ann");
  EXPECT_FALSE(Find("wen"));
  ASSERT_TRUE(TopAfterName());
  EXPECT_EQ(TopAfterName()->Name(), "wtop");
  EXPECT_TRUE(Root().vDialog);
  EXPECT_TRUE(Root().vRestart);
  EXPECT_EQ(Movie->Top().Entry(1, 0).Name, "Ann");
  // The entry holds the doubled total; the new game is made due here, not started, until Play.
  EXPECT_EQ(Movie->Top().Entry(1, 0).Score, 400);
  EXPECT_EQ(Movie->Names().Names(), std::vector<std::string>{"Ann"});
  Root().vSC = 77;  // what a new game must not keep
  ClickOn("wtop.btPlay");
  EXPECT_FALSE(Find("wtop"));
  EXPECT_FALSE(Root().vDialog);
  EXPECT_FALSE(Root().vRestart);
  EXPECT_EQ(Root().vSC, 0);
}

TEST_F(EndOfGame, ClosingWhileARestartIsDueSavesAFreshBoard) {
  FinishAndOk(200, false);
  EnterName("Ann");
  Root().vSC = 77;
  ClickOn("btClose");
  EXPECT_EQ(Root().vSC, 0);
  // Closing while the restart is due saves the new game's board and score 0, together with the
  // names and table packings, with Ann's result first.
  EXPECT_EQ(Root().vZolm.size(), 323u);
  EXPECT_EQ(Root().vNS, "Ann|");
  EXPECT_EQ(Root().vTS.substr(0, 8), "Ann|200|");
}

TEST_F(EndOfGame, AnEmptyNameIsAnonimusAndANameTwiceIsKnownOnce) {
  for (int game = 0; game < 2; ++game) {
    FinishAndOk(100, false);
    EnterName("");
    ClickOn("wtop.btPlay");
  }
  EXPECT_EQ(Movie->Names().Names(), std::vector<std::string>{"Anonimus"});
  EXPECT_EQ(Movie->Top().Entry(1, 0).Name, "Anonimus");
  EXPECT_EQ(Movie->Top().Entry(1, 1).Name, "Anonimus");
}

TEST_F(EndOfGame, ATypedNameCannotBreakThePacking) {
  FinishAndOk(100, false);
  EnterName("a|b|c|defghijklmnopqrstuvwxyz");
  EXPECT_EQ(Movie->Top().Entry(1, 0).Name, "a b c defghijklmnopq");
  ClickOn("btClose");
  TZolmMovie restored(1);
  restored.AdvanceFrame();
  // Only the two packings are carried into a fresh movie before LStart, as restored saved texts
  // would be.
  for (const char* name : {"vNS", "vTS"}) restored.SetVariable(name, Movie->GetVariable(name));
  restored.RunLabel("_root", "LStart");
  EXPECT_EQ(restored.Names().Names(), Movie->Names().Names());
  EXPECT_EQ(restored.Top().MakeT(), Movie->Top().MakeT());
}

TEST_F(EndOfGame, CancelOfTheNameDialogStartsANewGameWithoutAnEntry) {
  FinishAndOk(100, false);
  ClickOn("wen.btCancel");
  EXPECT_FALSE(Find("wen"));
  EXPECT_FALSE(Root().vDialog);
  EXPECT_FALSE(Root().vRestart);
  EXPECT_EQ(Root().vSC, 0);
  // Cancel adds no entry, so place 0 of level 1 keeps score 0.
  EXPECT_EQ(Movie->Top().Entry(1, 0).Score, 0);
}

TEST_F(EndOfGame, ANewGameWithTheGameOverDialogOpenCannotChangeItsTotals) {
  EndGame(250, false);
  ClickOn("btNew");
  EXPECT_EQ(Root().vSC, 0);
  ASSERT_TRUE(Find("wgo"));
  EXPECT_EQ(Shown("wgo.sTotal"), 250);
  ClickOn("wgo.btOK");
  Frames(1);
  EnterName("Bo");
  // The entry uses the 250 total shown at game over, even though btNew had reset vSC.
  EXPECT_EQ(Movie->Top().Entry(1, 0).Score, 250);
}

// The settings, the help and the top table never replace a finished game's
// dialogs, nor clear the new game that a name entry has made due.
TEST_F(EndOfGame, OtherDialogsNeverReplaceTheDialogsOfAFinishedGame) {
  // Each stage is checked the same way: the three buttons open no setup or help dialog, the dialog
  // flag stays set, and a click in the field fires no shot.
  const auto tryOthers = [this] {
    for (const char* button : {"btSetup", "btHelp", "btTop"}) ClickOn(button);
    EXPECT_FALSE(Find("wsetup"));
    EXPECT_FALSE(Find("whelp"));
    EXPECT_TRUE(Root().vDialog);
    EXPECT_FALSE(Shooting());
  };
  EndGame(100, false);
  tryOthers();
  EXPECT_TRUE(Find("wgo"));
  ClickOn("wgo.btOK");
  tryOthers();  // the name dialog is due in the next frame
  Frames(1);
  tryOthers();
  EXPECT_TRUE(Find("wen"));
  EnterName("Cy");
  tryOthers();
  EXPECT_TRUE(TopAfterName());
  EXPECT_TRUE(Root().vRestart);
}

TEST_F(EndOfGame, ShotsStayBlockedWhileAnyDialogIsOpen) {
  ClickOn("btHelp");
  // A top table opened at the after-name depth while help is open: its Play closes it but, with
  // help still open, must leave the dialog flag set.
  Movie->Stage().RunActions([&] { dialog::OpenDialog(*Movie, "_top", "wtop", dialog::TopAfterNameDepth); });
  ClickOn("wtop.btPlay");
  EXPECT_TRUE(Find("whelp"));
  EXPECT_TRUE(Root().vDialog);
  EXPECT_FALSE(Shooting());
  ClickOn("whelp.btClose");
  EXPECT_FALSE(Root().vDialog);
  EXPECT_TRUE(Shooting());
}

// From the loss until the next game, a close saves a new game at score 0,
// whatever the explosions have left of the lost board; a cleared board is
// kept with its score.
enum class CloseAt { Loss, MidExplosions, AfterExplosions, NameDialog, TopTableAfterName, Cleared };

struct LostCloseCase {
  const char* name;
  CloseAt at;
};

void PrintTo(const LostCloseCase& c, std::ostream* os) { *os << c.name; }

class ClosingAFinishedGame : public EndOfGame, public testing::WithParamInterface<LostCloseCase> {
 protected:
  int Balls() {
    int balls = 0;
    for (const zolm::Cell& cell : Root().BB) balls += cell.COL > 0;
    return balls;
  }
  // Lets the lost board explode until at most `left` balls remain.
  void ExplodeDownTo(int left) {
    // The frame count is capped so that a board which never explodes fails the assertion instead
    // of hanging.
    for (int frame = 0; frame < 100000 && Balls() > left; ++frame) Frames(1);
    ASSERT_LE(Balls(), left);
  }
};

TEST_P(ClosingAFinishedGame, ResumesANewGameUnlessTheBoardWasCleared) {
  const CloseAt at = GetParam().at;
  if (at == CloseAt::Cleared)
    for (zolm::Cell& cell : Root().BB) cell.COL = 0;
  // Ending with the cleared flag on the emptied board is the one case whose board and score must
  // be kept.
  EndGame(420, at == CloseAt::Cleared);
  const int lost = Balls();
  if (at == CloseAt::MidExplosions) ExplodeDownTo(lost / 2);
  if (at == CloseAt::AfterExplosions) ExplodeDownTo(0);
  if (at == CloseAt::NameDialog || at == CloseAt::TopTableAfterName) {
    ClickOn("wgo.btOK");
    Frames(1);
    ASSERT_TRUE(Find("wen"));
  }
  if (at == CloseAt::TopTableAfterName) EnterName("Di");
  ClickOn("btClose");

  TZolmMovie next(7);
  next.AdvanceFrame();
  // The four saved variables are copied into a fresh movie, which then runs one frame, as a later
  // run would resume them.
  for (const char* name : {"vZolm", "vSC", "vLevel", "vAS"}) next.SetVariable(name, Movie->GetVariable(name));
  next.RunLabel("_root", "LStart");
  next.AdvanceFrame();
  const bool cleared = at == CloseAt::Cleared;
  EXPECT_EQ(next.Root().vSC, cleared ? 420 : 0);
  EXPECT_EQ(next.Root().vCC, zolm::cmNothing);
  for (const zolm::Cell& cell : next.Root().BB) {
    // A played cell lies between the first row and vStartRC and within the playing columns; a
    // resumed lost game has balls there and nowhere else, and a cleared one has none.
    const bool played = cell.R >= zolm::cFirstRow && cell.R <= next.Root().vStartRC && cell.C >= zolm::cFirstColumn &&
                        cell.C <= zolm::cLastColumn;
    EXPECT_EQ(cell.COL > 0, played && !cleared) << "row " << cell.R << ", column " << cell.C;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Closes, ClosingAFinishedGame,
    testing::Values(LostCloseCase{"AtTheLoss", CloseAt::Loss}, LostCloseCase{"MidExplosions", CloseAt::MidExplosions},
                    LostCloseCase{"AfterExplosions", CloseAt::AfterExplosions},
                    LostCloseCase{"WithTheNameDialog", CloseAt::NameDialog},
                    LostCloseCase{"WithTheTopTableAfterTheName", CloseAt::TopTableAfterName},
                    LostCloseCase{"ClearedBoard", CloseAt::Cleared}),
    [](const testing::TestParamInfo<LostCloseCase>& info) { return std::string(info.param.name); });

}  // namespace
