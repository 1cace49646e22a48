/*
 * Checks how saved variable texts come back into a Root and how Start(false) rebuilds a game from
 * the board text vZolm. The first group calls RestoreSavedVariables on a fresh Root and reads
 * fields back. The board group uses GameFixture, sets vZolm and vSC, starts the game and then
 * counts balls, colour counts and rows. BoardText and FullTopRow build board texts of cCells
 * characters, one per cell, with '0' meaning empty.
 */
#include <algorithm>
#include <functional>
#include <set>

#include "GameFixture.h"
#include "SavedVariables.h"

using namespace zolm;

namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

// A board text: the given cells hold the given colours, every other cell is 0.
std::string BoardText(std::initializer_list<std::pair<int, char>> cells, std::size_t length = cCells) {
  std::string text(length, '0');
  // A cell whose index falls at or past length is skipped, so a shortened text is never written
  // beyond its end.
  for (const auto& [i, colour] : cells)
    if (i < static_cast<int>(length)) text[i] = colour;
  return text;
}

std::string FullTopRow() {
  // Colour 3 goes in every column from cFirstColumn to cLastColumn of row 1, which the later cases
  // count as 17 balls; cutting the text at CellIndex(1, 10) keeps columns 1 to 9, hence 9.
  std::string text(cCells, '0');
  for (int c = cFirstColumn; c <= cLastColumn; ++c) text[CellIndex(1, c)] = '3';
  return text;
}

}  // namespace

// Each case restores one named text into its own Root and reads the field back as a double, so one
// table covers integers, doubles and colours. The expectations show the fallbacks. The score
// truncates 12.7 to 12, keeps 2147483647 and drops 2147483648 to 0, and negative, infinite, NaN,
// trailing-junk and empty texts also give 0. The level outside 1 to 3 or non-integral gives 1.
// Volume is clamped to 0..100, and unreadable text gives 20. A colour outside 0..0xFFFFFF or
// unreadable gives 0xC0C0FF.
TEST(RestoredValuesTest, HostileValuesFallBackToSafeOnes) {
  struct Case {
    const char* name;
    const char* text;
    std::function<double(const Root&)> field;
    double expected;
  };
  const auto score = [](const Root& r) { return r.vSC; };
  const auto level = [](const Root& r) { return double(r.vLevel); };
  const auto volume = [](const Root& r) { return r.vVolume; };
  const auto colour = [](const Root& r) { return double(r.vDColor); };
  const Case cases[] = {
      {"vSC", "1234", score, 1234},
      {"vSC", "12.7", score, 12},
      {"vSC", "2147483647", score, 2147483647},
      {"vSC", "2147483648", score, 0},
      {"vSC", "-5", score, 0},
      {"vSC", "1e300", score, 0},
      {"vSC", "inf", score, 0},
      {"vSC", "nan", score, 0},
      {"vSC", "12abc", score, 0},
      {"vSC", "", score, 0},
      {"vLevel", "3", level, 3},
      {"vLevel", "0", level, 1},
      {"vLevel", "4", level, 1},
      {"vLevel", "2.5", level, 1},
      {"vLevel", "-2147483649", level, 1},
      {"vLevel", "Expert", level, 1},
      {"vVolume", "48.4375", volume, 48.4375},
      {"vVolume", "150", volume, 100},
      {"vVolume", "-3", volume, 0},
      {"vVolume", "loud", volume, 20},
      {"vDColor", "16777215", colour, 0xFFFFFF},
      {"vDColor", "0", colour, 0},
      {"vDColor", "16777216", colour, 0xC0C0FF},
      {"vDColor", "-1", colour, 0xC0C0FF},
      {"vDColor", "1e20", colour, 0xC0C0FF},
      {"vDColor", "blue", colour, 0xC0C0FF},
  };
  for (const Case& k : cases) {
    Root root;
    RestoreSavedVariables(root, {{k.name, k.text}});
    EXPECT_EQ(k.field(root), k.expected) << k.name << " = \"" << k.text << "\"";
  }
}

// Only the exact lower-case words switch a flag. vBAnim, vAS and vSound stay on unless the text is
// "false", and vLQ is on only for "true", so "FALSE", "no" and "" keep the defaults.
TEST(RestoredValuesTest, FlagsAreOnUnlessRestoredAsFalseAndLowQualityOnlyAsTrue) {
  struct Case {
    Texts restored;
    bool anim, autoSave, sound, lowQuality;
  };
  const Case cases[] = {
      {{}, true, true, true, false},  // nothing restored: the animation comes out on
      {{{"vBAnim", "false"}, {"vAS", "false"}, {"vSound", "false"}, {"vLQ", "true"}}, false, false, false, true},
      {{{"vBAnim", "no"}, {"vAS", ""}, {"vSound", "FALSE"}, {"vLQ", "TRUE"}}, true, true, true, false},
  };
  for (const Case& k : cases) {
    Root root;
    RestoreSavedVariables(root, k.restored);
    EXPECT_EQ(root.vBAnim, k.anim);
    EXPECT_EQ(root.vAS, k.autoSave);
    EXPECT_EQ(root.vSound, k.sound);
    EXPECT_EQ(root.vLQ, k.lowQuality);
  }
}

// Texts are taken from one Root, restored into another and read back, and they must match
// character for character. The spot checks fix the formats: integers with no decimals, 48.4375 as
// written, and booleans as "true" or "false". vCC is not a saved name and yields no text.
TEST(RestoredValuesTest, EverySavedTextComesBackAsItWasSaved) {
  Root saved;
  saved.vZolm = FullTopRow();
  saved.vSC = 98765;
  saved.vLevel = 2;
  saved.vAS = false;
  saved.vBAnim = false;
  saved.vSound = false;
  saved.vLQ = true;
  saved.vVolume = 48.4375;
  saved.vDColor = 0x123456;
  saved.vNS = "Ann|Bob|";
  saved.vTS = "Ann|300|";
  Texts texts;
  for (const char* name : {"vZolm", "vSC", "vLevel", "vAS", "vBAnim", "vSound", "vLQ", "vVolume", "vDColor",
                           "vNS", "vTS"}) {
    ASSERT_TRUE(IsSavedVariable(name));
    // value() would throw on a name with no text; the ASSERT just before stops the loop first.
    texts[name] = SavedVariableText(saved, name).value();
  }
  EXPECT_EQ(texts["vSC"], "98765");
  EXPECT_EQ(texts["vVolume"], "48.4375");
  EXPECT_EQ(texts["vLQ"], "true");
  EXPECT_EQ(texts["vAS"], "false");
  Root restored;
  RestoreSavedVariables(restored, texts);
  // Comparing texts rather than fields also covers the string fields vNS and vTS.
  for (const auto& [name, text] : texts) EXPECT_EQ(SavedVariableText(restored, name), text) << name;
  EXPECT_FALSE(IsSavedVariable("vCC"));
  EXPECT_FALSE(SavedVariableText(saved, "vCC").has_value());
}

using RestoredBoardTest = GameFixture;

// With auto save on, MakeZolm writes the board into vZolm and Start(false) rebuilds exactly that
// board and keeps vSC. With vAS off, the same start discards both and leaves vZolm empty.
TEST_F(RestoredBoardTest, TheSavedBoardAndScoreComeBackExactly) {
  root.vSC = 4321;
  game.MakeZolm();
  ASSERT_EQ(root.vZolm.size(), static_cast<std::size_t>(cCells));
  const std::string saved = root.vZolm;
  game.Start(false);
  game.MakeZolm();
  EXPECT_EQ(root.vZolm, saved);
  EXPECT_EQ(root.vSC, 4321);

  root.vAS = false;  // auto save off: a new board and no score
  root.vSC = 4321;
  game.Start(false);
  EXPECT_EQ(root.vSC, 0);
  EXPECT_TRUE(root.vZolm.empty());
}

// Each damaged text must yield only balls in playable cells that hang from the board, and vSC must
// survive the restore.
TEST_F(RestoredBoardTest, DamagedBoardTextsRestoreOnlyBallsThatCanBeThere) {
  const int r1 = CellIndex(1, 1);
  struct Case {
    const char* why;
    std::string text;
    int balls;
  };
  const Case cases[] = {
      {"short: the missing cells are empty", FullTopRow().substr(0, CellIndex(1, 10)), 9},
      {"long: the rest is ignored", FullTopRow() + "123456", 17},
      {"characters outside 0 to 6 are empty", BoardText({{r1, '1'}, {r1 + 1, '7'}, {r1 + 2, 'x'}, {r1 + 3, '\0'}}),
       1},
      {"the frame holds no ball", BoardText({{5, '1'}, {CellIndex(1, 0), '2'}, {CellIndex(1, 18), '3'}, {r1, '4'}}),
       1},
      {"balls that hang from nothing drop", BoardText({{r1, '1'}, {CellIndex(5, 5), '2'}, {CellIndex(6, 5), '2'}}),
       1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    root.vZolm = k.text;
    root.vSC = 77;
    game.Start(false);
    EXPECT_EQ(Balls(), k.balls);
    EXPECT_EQ(root.vSC, 77);
    // CC counts each colour on the board plus the ball in the launcher and the next ball, so a
    // restore must rebuild it from the cleaned board, not from the raw text.
    std::array<int, cColours> counts{};
    for (const Cell& cell : root.BB)
      if (cell.COL > 0) ++counts[cell.COL - 1];
    ++counts[root.vBCurCol - 1];
    ++counts[root.vBNextCol - 1];
    EXPECT_EQ(root.CC, counts);
  }
}

// Column 1 is filled down to cLastRow, which counts as a lost board. Start(false) then makes a new
// game: score 0 and the fresh 9 rows of 17 balls.
TEST_F(RestoredBoardTest, ALostBoardMakesANewGame) {
  std::string text = FullTopRow();
  for (int r = 2; r <= cLastRow; ++r) text[CellIndex(r, 1)] = '3';
  root.vZolm = text;
  root.vSC = 500;
  game.Start(false);
  EXPECT_EQ(root.vSC, 0);
  EXPECT_EQ(Balls(), 9 * 17);
  EXPECT_EQ(LowestRow(), 9);
}

// A board saved after it was cleared (from the game-over dialog, before its
// OK) or damaged down to no ball resumes empty with its score: both balls get
// a colour, the first shot rests in the top row as a foul and the game goes on.
TEST_F(RestoredBoardTest, ABoardWithoutABallResumesEmptyWithItsScoreAndPlaysOn) {
  struct Case {
    const char* why;
    std::string text;
  };
  const Case cases[] = {
      {"a cleared board", std::string(cCells, '0')},
      {"only damaged characters", std::string(cCells, 'x')},
      {"balls only in the frame", BoardText({{3, '1'}, {CellIndex(4, 0), '2'}, {CellIndex(4, 18), '3'}})},
      {"balls that hang from nothing", BoardText({{CellIndex(5, 5), '2'}, {CellIndex(6, 5), '2'}})},
      {"a short text of empty cells", "000"},
  };
  std::set<std::pair<int, int>> pairs;
  for (const Case& k : cases) {
    // Eight starts per case, each aimed 40 pixels further right, so the colour draw is sampled
    // often enough for pairs to show two different colours.
    for (int n = 0; n < 8; ++n) {
      SCOPED_TRACE(k.why);
      root.vZolm = k.text;
      root.vSC = 900;
      game.Start(false);
      EXPECT_EQ(root.vSC, 900);
      EXPECT_EQ(Balls(), 0);
      ASSERT_GE(root.vBNextCol, 1);
      ASSERT_LE(root.vBNextCol, 6);
      ASSERT_GE(root.vBCurCol, 1);
      ASSERT_LE(root.vBCurCol, 6);
      pairs.insert({root.vBCurCol, root.vBNextCol});

      game.MouseMove(100 + 40 * n, 300);
      game.MouseDown(100 + 40 * n, 300);
      ASSERT_EQ(root.vCC, cmBMCalc);
      // The shot must come to rest with nothing to hang from but the top row, and the game must
      // not end.
      RunStates();
      EXPECT_EQ(root.vCC, cmNothing);
      EXPECT_FALSE(root.vGameEnded);
      ASSERT_EQ(Balls(), 1);
      EXPECT_EQ(LowestRow(), 1);
      EXPECT_EQ(root.vLCur, root.vLMax - 1);  // a foul
      EXPECT_EQ(root.vSC, 900);
    }
  }
  // The two balls take their colours each on its own.
  EXPECT_GT(std::count_if(pairs.begin(), pairs.end(), [](auto p) { return p.first != p.second; }), 0);
}
