/*
 * Drives the main window's save and load commands through a stubbed file dialog, then checks the
 * board, the settings file and the messages shown. The fixture's constructor installs a dialog
 * handler that records each dialog it is asked to show and answers with Chosen; an empty Chosen
 * acts as a cancel. BoardSnapshot gathers what a load must bring back or leave untouched and is
 * compared as a whole, so any stray change fails the test. Damaged files run as one parameterised
 * test over the cases from DamagedSavedGames, each written to disk before LoadFromFile reads it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTimer>

#include <fstream>
#include <iterator>
#include <sstream>

#include "DamagedSavedGames.h"
#include "FileDialog.h"
#include "MainWindowFixture.h"
#include "SavedGame.h"
#include "SavedGameSample.h"
#include "Zazoza.h"

namespace {

// What a load must bring back, or leave alone.
struct BoardSnapshot {
  // GameType comes from the window's settings and the rest from the board, so a load that changes
  // only the settings side still shows up.
  int GameType, Columns, Rows, Kind, NextKind, Score, Lines;
  bool Busy;
  // Filled by Snapshot column by column: the cell at x, y sits at index x * Rows + y.
  std::vector<int> Cells;
  // The defaulted comparison checks each member in turn, the cell vector element by element.
  bool operator==(const BoardSnapshot&) const = default;
};

class SavedGameWindowTest : public MainWindowTest {
 protected:
  SavedGameWindowTest() {
    // Every dialog the window opens lands here; the lambda captures this, so it reads Chosen as it
    // is at the moment the dialog opens.
    platform::SetFileDialogHandler([this](const platform::TOpenDialog& dialog) {
      Dialogs.push_back({dialog.Saving(), dialog.Title, dialog.InitialDir, dialog.Filter, dialog.DefaultExt});
      return Chosen;
    });
  }
  // Cleared so no later test calls a lambda that points into this destroyed fixture.
  ~SavedGameWindowTest() override { platform::SetFileDialogHandler(nullptr); }

  // Copies the counters and all Columns * Rows cells, so two snapshots are equal only if every
  // cell matches.
  BoardSnapshot Snapshot() const {
    const DroplaRoot& b = *Window->GameBoard;
    BoardSnapshot s{Window->Settings.GetGameType(), b.Columns, b.Rows, b.Kind, b.NextKind, b.Score, b.Lines, b.Busy,
                    {}};
    for (int x = 0; x < b.Columns; ++x)
      for (int y = 0; y < b.Rows; ++y) s.Cells.push_back(b.Cells[x][y]);
    return s;
  }

  // The name is appended as it stands, so "games/first.odc" lands in a subfolder of Folder().
  std::string File(const std::string& name) const { return Folder() + name; }

  void WriteFile(const std::string& path, const Bytes& bytes) const {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // any load reads the file.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  // Reads the whole file as raw bytes, so a settings file that is rewritten with the same values
  // but different bytes still compares unequal.
  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  struct Dialog {
    bool Saving;
    std::string Title, InitialDir, Filter, DefaultExt;
  };
  std::vector<Dialog> Dialogs;
  // Empty until a test sets it; an empty answer is how the tests cancel a dialog.
  std::string Chosen;
};

// The board is saved with two cells marked and nonzero counters, then loaded into a new window
// started from different settings, so a match can only come from the file.
TEST_F(SavedGameWindowTest, SavedThenLoadedIntoAFreshWindowTheGameComesBack) {
  Start(Ini(3, true, 2));
  DroplaRoot& board = *Window->GameBoard;
  board.Cells[0][board.Rows - 1] = 1;
  board.Cells[4][board.Rows - 2] = 1;
  board.Score = 9;
  board.Lines = 4;
  Window->Settings.SetSpeedAdjust(2);
  BoardSnapshot saved = Snapshot();
  Chosen = File("games/first.odc");
  // The folder must exist first: a save into a folder that does not exist fails with a message.
  QDir().mkpath(QString::fromStdString(Folder() + "games"));
  Window->SaveCommand();

  // Destroys the first window, so nothing from it can leak into the board compared below.
  Window.reset();
  Start(Ini(0, false, 0));
  Window->OpenCommand();
  EXPECT_TRUE(Messages.empty());
  // The piece starts anew at its start position; the rest is exactly the saved game.
  EXPECT_EQ(Snapshot(), saved);
  EXPECT_EQ(Window->Settings.GetSpeedAdjust(), 2);
  EXPECT_EQ(Read("Common", "GameType"), "2");
  EXPECT_EQ(Read("GameType2", "Tournament"), "0");
  EXPECT_EQ(Read("GameType2", "Speed"), "3");
  // The remembered folder is the folder of the chosen file, kept with its trailing slash.
  EXPECT_EQ(Read("Common", "SavePath"), Folder() + "games/");
  EXPECT_FALSE(Window->LoadingGame);
  EXPECT_TRUE(Window->PaintingEnabled);
  EXPECT_TRUE(Window->GameBoard->DrawingEnabled);
}

// Three dialogs in a row: an open cancelled because Chosen starts empty, a save into a subfolder,
// and a second cancelled open that must start where the save went.
TEST_F(SavedGameWindowTest, TheDialogsStartInTheRememberedFolderAndACancelChangesNothing) {
  Start(Ini());
  Window->OpenCommand();
  Chosen = File("sub/game.odc");
  QDir().mkpath(QString::fromStdString(Folder() + "sub"));
  Window->SaveCommand();
  Chosen.clear();
  Window->OpenCommand();
  // Stops here if the count is wrong, so the indexing below never reads past the end.
  ASSERT_EQ(Dialogs.size(), 3u);
  EXPECT_FALSE(Dialogs[0].Saving);
  EXPECT_EQ(Dialogs[0].Title, SharedTexts::msgLoadGameTitle);
  EXPECT_EQ(Dialogs[0].InitialDir, Folder());
  EXPECT_EQ(Dialogs[0].Filter, "Quorvana (*.odc)|*.odc|All files (*.*)|*.*");
  EXPECT_EQ(Dialogs[0].DefaultExt, "*.odc");
  EXPECT_TRUE(Dialogs[1].Saving);
  EXPECT_EQ(Dialogs[1].Title, SharedTexts::msgSaveGameTitle);
  EXPECT_EQ(Dialogs[1].InitialDir, Folder());
  // Only the dialog after the save starts in the new folder; the first two start in Folder().
  EXPECT_EQ(Dialogs[2].InitialDir, Folder() + "sub/");
  EXPECT_EQ(Read("Common", "SavePath"), Folder() + "sub/");
  EXPECT_TRUE(Messages.empty());
  EXPECT_FALSE(Window->ModalDialogUp);
}

// The window gets the focus back from the file dialog during the load at the
// earliest; until then the flag keeps "Loading ..." up and the music going,
// also after the question before a game in progress is dropped.
TEST_F(SavedGameWindowTest, OpenKeepsItsDialogFlagRaisedThroughTheLoad) {
  Start(Ini());
  WriteFile(File("game.odc"), EncodeSavedGame(ClassicSample()));
  Chosen = File("game.odc");
  // Score 0 means no game in progress, so no question is asked; 5 brings the question up before
  // the load, and the load still goes ahead.
  for (const int score : {0, 5}) {
    Window->GameBoard->Score = score;
    Questions.clear();
    bool raisedWhileLoading = false;
    // Runs where the load lets pending messages through.
    QTimer::singleShot(0, [&] { raisedWhileLoading = Window->LoadingGame && Window->ModalDialogUp; });
    Window->OpenCommand();
    EXPECT_EQ(Questions.size(), score > 0 ? 1u : 0u) << score;
    EXPECT_TRUE(raisedWhileLoading) << score;
    // 300 is the score ClassicSample carries, so this shows the file really was loaded.
    EXPECT_EQ(Window->GameBoard->Score, 300) << score;
    EXPECT_FALSE(Window->ModalDialogUp) << score;
  }
}

// Writing into a folder that does not exist must report msgCannotSave and still lower the dialog
// flag.
TEST_F(SavedGameWindowTest, ASaveThatCannotBeWrittenSaysSo) {
  Start(Ini());
  Window->SaveToFile(File("missing folder/game.odc"));
  EXPECT_EQ(Messages, std::vector<std::string>{SharedTexts::msgCannotSave});
  EXPECT_FALSE(Window->ModalDialogUp);
}

class DamagedFileLoad : public SavedGameWindowTest, public testing::WithParamInterface<BadCase> {};

TEST_P(DamagedFileLoad, LeavesTheWindowAndTheSettingsFileAsTheyWere) {
  Start(Ini(2, true, 0));
  Bytes bytes = EncodeSavedGame(ClassicSample());
  // Each case damages the encoded bytes in place before they are written.
  GetParam().damage(bytes);
  WriteFile(File("bad.odc"), bytes);
  const BoardSnapshot before = Snapshot();
  // Taken before the load, so any rewrite of the settings file, even with the same values, is
  // caught.
  const std::string ini = Contents(IniPath());
  Window->LoadFromFile(File("bad.odc"));
  // The message is the path followed by the text from msgBadFileFormat, joined without a blank.
  EXPECT_EQ(Messages, std::vector<std::string>{File("bad.odc") + "\nBad file format!"});
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(Contents(IniPath()), ini);
  EXPECT_FALSE(Window->LoadingGame);
  EXPECT_TRUE(Window->PaintingEnabled);
}

// Test names come from each case's name field, so the names must be unique and valid test
// identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedFileLoad, testing::ValuesIn(DamagedSavedGames()),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike a damaged file, a file that cannot be opened brings up no message at all.
TEST_F(SavedGameWindowTest, AFileThatCannotBeOpenedChangesNothingAndSaysNothing) {
  Start(Ini());
  const BoardSnapshot before = Snapshot();
  Window->LoadFromFile(File("none.odc"));
  EXPECT_TRUE(Messages.empty());
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(SavedGameWindowTest, AGameInProgressIsKeptUnlessThePlayerSaysYes) {
  Start(Ini());
  Window->GameBoard->Score = 5;
  WriteFile(File("game.odc"), EncodeSavedGame(ClassicSample()));
  const BoardSnapshot before = Snapshot();
  // No keeps the game in progress with its score of 5; only the Yes below lets the file replace
  // it.
  Answer = platform::TConfirmAnswer::No;
  Window->LoadFromFile(File("game.odc"));
  EXPECT_EQ(Questions, std::vector<std::string>{SharedTexts::msgCancelAndLoad});
  EXPECT_EQ(Snapshot(), before);

  Answer = platform::TConfirmAnswer::Yes;
  Window->LoadFromFile(File("game.odc"));
  EXPECT_EQ(Window->GameBoard->Score, 300);
}

// A tournament save loads with Tournament off, and the speed written to the file (6) ends up in
// the settings file.
TEST_F(SavedGameWindowTest, ATournamentGameLoadsAsTrainingWithItsFixedValues) {
  Start(Ini());
  SavedGame game = ClassicSample();
  game.Header.Tournament = true;
  game.Header.Speed = 6;
  WriteFile(File("tournament.odc"), EncodeSavedGame(game));
  bool loadingShown = false;
  // Replaces the fixture's message handler but still fills Messages, so the check below keeps
  // working; it also records whether "Loading ..." was up while the message was shown.
  platform::SetShowMessageHandler([&](const std::string& text) {
    Messages.push_back(text);
    loadingShown = Window->LoadingGame && Window->ModalDialogUp;
  });
  Window->LoadFromFile(File("tournament.odc"));
  EXPECT_EQ(Messages, std::vector<std::string>{SharedTexts::msgTournamentAsTraining});
  EXPECT_TRUE(loadingShown);
  EXPECT_FALSE(Window->Settings.Tournament);
  EXPECT_EQ(Read("GameType2", "Tournament"), "0");
  EXPECT_EQ(Read("GameType2", "Size"), "1");
  EXPECT_EQ(Read("GameType2", "Speed"), "6");
  EXPECT_EQ(Window->GameBoard->Score, 300);
}

TEST_F(SavedGameWindowTest, AfterAGameOverTheLoadedGameReplacesTheFinishedOne) {
  Start(Ini(0, true, 2));
  // Busy stands for a game that has already ended; the load must clear it.
  Window->GameBoard->Busy = true;
  Bytes bytes = EncodeSavedGame(ClassicSample());
  bytes.insert(bytes.end(), 30, 0xEE);  // bytes after the grid are ignored
  WriteFile(File("game.odc"), bytes);
  Window->LoadFromFile(File("game.odc"));
  const DroplaRoot& board = *Window->GameBoard;
  EXPECT_FALSE(board.Busy);
  // Kind, NextKind, Lines and the three cells are the values stored in ClassicSample, checked one
  // at a time.
  EXPECT_EQ(board.Kind, 5);
  EXPECT_EQ(board.NextKind, 2);
  EXPECT_EQ(board.Lines, 150);
  EXPECT_EQ(board.Cells[3][18], 7);
  EXPECT_EQ(board.Cells[9][19], 1);
  EXPECT_EQ(board.Cells[5][10], 0);
  // Saved at speed 4, so the adjustment holds although the window ran at speed 0.
  EXPECT_EQ(Window->Settings.GetSpeedAdjust(), -3);
}

}  // namespace
