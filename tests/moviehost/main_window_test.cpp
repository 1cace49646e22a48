/*
 * Tests of TfmMain with a ScriptedMovie and a ManualFrameClock, run over a temporary data folder.
 * Platform hooks for messages, cursor position and the left button point at fixture fields. Frames
 * run only when a test steps the clock, so movie commands land at known points. The message hook
 * marks any message shown while the movie is inside its actions. The tests cover the ini file and
 * first start, the opening size, the rounded mask, the mouse feed and dragging, save and load
 * including damaged files, the different close paths, and opening web pages.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "AppFolder.h"
#include "FsCommand.h"
#include "IniFile.h"
#include "MainWindow.h"
#include "ManualFrameClock.h"
#include "PrintWindowSize.h"
#include "MessageBox.h"
#include "Mouse.h"
#include "SaveFile.h"
#include "ScriptedMovie.h"
#include "Shell.h"

namespace {

using Log = std::vector<std::string>;

class MainWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    // Set before any window is made, so the ini and save files land in the temporary folder.
    platform::SetDataFolderForTests(Folder.path().toStdString());
    platform::SetShowMessageHandler([this](const std::string& text) {
      // The " inside" suffix only appears while the movie runs its actions, so an expected plain
      // text proves the message was shown after the frame.
      Messages.push_back(text + (Movie && Movie->InActions ? " inside" : ""));
    });
    // Tests set Cursor and LeftDown before a dispatch; the window reads them through these hooks.
    platform::SetCursorPosSource([this] { return Cursor; });
    platform::SetLeftButtonSource([this] { return LeftDown; });
  }

  // Hooks are cleared so later tests never call into this fixture once it is gone.
  void TearDown() override {
    platform::SetLeftButtonSource(nullptr);
    platform::SetCursorPosSource(nullptr);
    platform::SetShowMessageHandler(nullptr);
    platform::SetDataFolderForTests("");
  }

  // Movie and Clock are raw pointers into the returned window and are valid only while it lives;
  // each call repoints them at the newest window.
  std::unique_ptr<TfmMain> MakeWindow() {
    auto movie = std::make_unique<ScriptedMovie>();
    auto clock = std::make_unique<ManualFrameClock>();
    Movie = movie.get();
    Clock = clock.get();
    return std::make_unique<TfmMain>(std::move(movie), std::move(clock));
  }

  std::string IniPath() const {
    return platform::DataFolder() + IniFileNameFor(QCoreApplication::applicationFilePath().toStdString());
  }

  void WriteFile(const std::string& path, const std::string& text) const {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
  }

  std::string ReadFile(const std::string& path) const {
    QFile file(QString::fromStdString(path));
    // A missing or unreadable file reads as an empty string.
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
  }

  // The sets and label calls the movie saw, in order.
  Log StateCalls() const {
    Log calls;
    // Frame, mouse and key entries are dropped, so only state sets and label calls are compared.
    for (const std::string& entry : Movie->Log)
      if (entry.starts_with("set ") || entry.starts_with("label ")) calls.push_back(entry);
    return calls;
  }

  QTemporaryDir Folder;
  ScriptedMovie* Movie = nullptr;
  ManualFrameClock* Clock = nullptr;
  std::vector<std::string> Messages;
  TPoint Cursor;
  bool LeftDown = false;
};

TEST_F(MainWindowTest, IniFileIsNamedAfterTheProgram) {
  const std::pair<const char*, const char*> names[] = {
      {"/opt/zolm/Zolm", "Zolm.ini"}, {"/opt/zolm/Zolm.exe", "Zolm.ini"}, {"Zolm", "Zolm.ini"},
      {"/opt/zolm.d/Zolm", "Zolm.ini"}};
  // The folder and a ".exe" ending are dropped, and a dot in a folder name is not taken for an
  // extension.
  for (const auto& [program, ini] : names) EXPECT_EQ(IniFileNameFor(program), ini) << program;
  EXPECT_EQ(MakeWindow()->IniFile(), IniPath());
}

struct FirstStartCase {
  const char* Ini;  // nullptr: no file
  int Acceleration;
  // True when the test expects ACCELERATION=1 to be written; false when the file must stay byte
  // for byte as it was.
  bool Written;
};

class FirstStartTest : public MainWindowTest, public testing::WithParamInterface<FirstStartCase> {};

TEST_P(FirstStartTest, AllowsTheFeedOnlyWhenTheSystemSectionIsNearlyEmpty) {
  const FirstStartCase& c = GetParam();
  if (c.Ini) WriteFile(IniPath(), c.Ini);
  const auto window = MakeWindow();
  EXPECT_EQ(window->Acceleration(), c.Acceleration);
  if (c.Written)
    EXPECT_EQ(TIniFile(IniPath()).ReadString("SYSTEM", "ACCELERATION", ""), "1");
  else
    EXPECT_EQ(ReadFile(IniPath()), c.Ini);
}

// No file, an empty file, an empty SYSTEM section, a one-letter key or only another section count
// as a first start and write 1. A two-letter key or any SYSTEM value leaves the file alone, and
// "fast" reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Ini, FirstStartTest,
    testing::Values(FirstStartCase{nullptr, 1, true}, FirstStartCase{"", 1, true},
                    FirstStartCase{"[SYSTEM]\n", 1, true}, FirstStartCase{"[SYSTEM]\na=\n", 1, true},
                    FirstStartCase{"[WINDOW]\nWindowWidth=640\n", 1, true},
                    FirstStartCase{"[SYSTEM]\nab=\n", 0, false},
                    FirstStartCase{"[SYSTEM]\nSOUND=1\n", 0, false},
                    FirstStartCase{"[SYSTEM]\nACCELERATION=0\n", 0, false},
                    FirstStartCase{"[SYSTEM]\nACCELERATION=5\n", 5, false},
                    FirstStartCase{"[SYSTEM]\nACCELERATION=fast\n", 0, false}));

TEST_F(MainWindowTest, UnwritableIniGivesTheDefaultsAndDoesNotStopASave) {
  // A folder made at the ini path stops both reading and writing the ini, so the defaults apply:
  // acceleration 0 and 800x600.
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(IniPath())));
  const auto window = MakeWindow();
  EXPECT_EQ(window->Acceleration(), 0);
  window->show();
  EXPECT_EQ(window->WindowSize(), (TWindowSize{800, 600}));
  DispatchFsCommand(*window, "100");
  // The window is checked only after pending events run.
  QCoreApplication::processEvents();
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(QFile::exists(QString::fromStdString(SaveFilePath())));
  EXPECT_TRUE(Messages.empty());
}

struct OpeningCase {
  const char* Window;  // the WINDOW section's lines
  TWindowSize Expected;
};

// Failing cases are named by their WINDOW lines.
void PrintTo(const OpeningCase& c, std::ostream* os) { *os << testing::PrintToString(c.Window); }

class OpeningSizeTest : public MainWindowTest, public testing::WithParamInterface<OpeningCase> {};

// The offscreen screen is 800 wide and at least 600 high.
TEST_P(OpeningSizeTest, OpensCentredWithAStepThatFits) {
  const OpeningCase& c = GetParam();
  WriteFile(IniPath(), std::string("[SYSTEM]\nACCELERATION=1\n[WINDOW]\n") + c.Window);
  const auto window = MakeWindow();
  const TWindowSize screen = window->ScreenSize();
  ASSERT_EQ(screen.Width, 800);
  ASSERT_GE(screen.Height, 600);
  window->show();
  // The window is expected centred on the screen: 640x480 on an 800x600 screen gives a top-left of
  // (80, 60).
  EXPECT_EQ(window->geometry(), QRect((screen.Width - c.Expected.Width) / 2, (screen.Height - c.Expected.Height) / 2,
                                      c.Expected.Width, c.Expected.Height));
  // After show the player fills the whole window, is visible and is already playing.
  EXPECT_EQ(window->sf->geometry(), window->rect());
  EXPECT_TRUE(window->sf->isVisible());
  EXPECT_TRUE(window->sf->IsPlaying());
}

// Sizes on the ladder are kept when they fit. 1024x768 is too wide for the 800-wide screen, so it
// falls back to 800x600, and so do an off-ladder size, a missing height, non-positive values and
// text.
INSTANTIATE_TEST_SUITE_P(
    Ini, OpeningSizeTest,
    testing::Values(OpeningCase{"", {800, 600}}, OpeningCase{"WindowWidth=640\nWindowHeight=480\n", {640, 480}},
                    OpeningCase{"WindowWidth=512\nWindowHeight=384\n", {512, 384}},
                    OpeningCase{"WindowWidth=1024\nWindowHeight=768\n", {800, 600}},
                    OpeningCase{"WindowWidth=700\nWindowHeight=500\n", {800, 600}},
                    OpeningCase{"WindowWidth=640\n", {800, 600}},
                    OpeningCase{"WindowWidth=-640\nWindowHeight=0\n", {800, 600}},
                    OpeningCase{"WindowWidth=wide\nWindowHeight=high\n", {800, 600}}));

class CornerTest : public MainWindowTest, public testing::WithParamInterface<std::pair<TWindowSize, int>> {};

TEST_P(CornerTest, RoundsTheCornersByTheWidth) {
  const auto [size, corner] = GetParam();
  const auto window = MakeWindow();
  window->SetWindowSize(size.Width, size.Height);
  const QRegion mask = window->mask();
  EXPECT_EQ(mask.boundingRect(), QRect(0, 0, size.Width, size.Height));
  EXPECT_TRUE(mask.contains(QPoint(size.Width / 2, size.Height / 2)));
  for (const QPoint corner_ : {QPoint(0, 0), QPoint(size.Width - 1, 0), QPoint(0, size.Height - 1),
                               QPoint(size.Width - 1, size.Height - 1)})
    EXPECT_FALSE(mask.contains(corner_));
  // Along the diagonal, the curve of a corner of c pixels leaves about 0.15 c out.
  EXPECT_FALSE(mask.contains(QPoint(corner / 8, corner / 8)));
  // For an 800x600 window the corner is 30, so (3,3) must be cut off and (7,7) kept.
  EXPECT_TRUE(mask.contains(QPoint(corner / 4, corner / 4)));
}

// The corner sizes match width × 3 / 80 rounded down: 512 gives 19 and 1024 gives 38.
INSTANTIATE_TEST_SUITE_P(Steps, CornerTest,
                         testing::Values(std::pair{TWindowSize{512, 384}, 19}, std::pair{TWindowSize{640, 480}, 24},
                                         std::pair{TWindowSize{800, 600}, 30},
                                         std::pair{TWindowSize{1024, 768}, 38}));

TEST_F(MainWindowTest, PlayerFillsTheWindowWhateverResizesIt) {
  const auto window = MakeWindow();
  window->show();
  // The window is resized directly rather than through SetWindowSize; processing events delivers
  // the resize, and the player must still follow it.
  window->resize(700, 500);
  QCoreApplication::processEvents();
  EXPECT_EQ(window->sf->geometry(), window->rect());
}

TEST_F(MainWindowTest, CommandsOfTheMovieReachTheWindow) {
  const auto window = MakeWindow();
  // Frame 1 sends "103", which shrinks 800x600 to 640x480; frame 2 sends "101", which minimizes.
  Movie->Frames[1] = {{"103"}};
  Movie->Frames[2] = {{"101"}};
  window->show();
  Clock->Step();
  EXPECT_EQ(window->WindowSize(), (TWindowSize{640, 480}));
  Clock->Step();
  EXPECT_TRUE(window->isMinimized());
  window->Restore();
  EXPECT_FALSE(window->isMinimized());
}

TEST_F(MainWindowTest, FeedTimerStartsStopsAndIsReplaced) {
  const auto window = MakeWindow();
  ASSERT_EQ(window->Acceleration(), 1);
  // The second "107" replaces the running feed rather than adding one, so a single "108" stops it,
  // and a second "108" does no harm.
  DispatchFsCommand(*window, "107");
  EXPECT_TRUE(window->MouseFeedRunning());
  DispatchFsCommand(*window, "107");
  DispatchFsCommand(*window, "108");
  EXPECT_FALSE(window->MouseFeedRunning());
  DispatchFsCommand(*window, "108");
  EXPECT_FALSE(window->MouseFeedRunning());
}

TEST_F(MainWindowTest, NoFeedWithoutAcceleration) {
  // An ini holding ACCELERATION=0 makes "107" start nothing.
  WriteFile(IniPath(), "[SYSTEM]\nACCELERATION=0\n");
  const auto window = MakeWindow();
  DispatchFsCommand(*window, "107");
  EXPECT_FALSE(window->MouseFeedRunning());
}

TEST_F(MainWindowTest, FeedSendsTheCursorOverThePlayerUntilTheWindowCloses) {
  const auto window = MakeWindow();
  window->show();
  // The cursor is given in screen terms; the feed subtracts the window position, so the movie sees
  // it at 296,552.
  Cursor = {window->x() + 296, window->y() + 552};
  window->MouseFeedTimerProc();
  EXPECT_EQ(Movie->Log.back(), "move 296,552");
  DispatchFsCommand(*window, "107");
  window->close();
  EXPECT_FALSE(window->MouseFeedRunning());
  EXPECT_FALSE(window->sf->IsPlaying());
  // After the close, a stray timer call must add nothing to the movie's log.
  const std::size_t entries = Movie->Log.size();
  window->MouseFeedTimerProc();
  EXPECT_EQ(Movie->Log.size(), entries);
}

struct DragStep {
  const char* Command;
  TPoint Cursor;
  bool LeftDown;
};

struct DragCase {
  const char* Name;
  std::vector<DragStep> Steps;
  QPoint Moved;
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.Name; }

class DragTest : public MainWindowTest, public testing::WithParamInterface<DragCase> {};

TEST_P(DragTest, MovesTheWindowWithTheCursorWhileTheLeftButtonIsHeld) {
  const auto window = MakeWindow();
  window->show();
  const QPoint start = window->pos();
  for (const DragStep& step : GetParam().Steps) {
    Cursor = step.Cursor;
    LeftDown = step.LeftDown;
    DispatchFsCommand(*window, step.Command);
  }
  EXPECT_EQ(window->pos() - start, GetParam().Moved);
}

// "Follows" moves the window by the cursor's total offset from the press, (540,400) − (500,400) =
// (40,0). In "ButtonUpEnds", the move with the button up ends the drag at (30,-10), and pressing
// again does not resume it. A "106" release ends the drag, and moves with no "104" first do
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Steps, DragTest,
    testing::Values(
        DragCase{"Follows", {{"104", {500, 400}, true}, {"105", {530, 390}, true}, {"105", {540, 400}, true}}, {40, 0}},
        // The button went up without a release reaching the movie.
        DragCase{"ButtonUpEnds",
                 {{"104", {500, 400}, true}, {"105", {530, 390}, true}, {"105", {600, 450}, false},
                  {"105", {620, 470}, true}},
                 {30, -10}},
        DragCase{"ReleaseEnds", {{"104", {500, 400}, true}, {"106", {500, 400}, true}, {"105", {520, 420}, true}}, {0, 0}},
        DragCase{"NeedsAPress", {{"105", {520, 420}, true}}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Eleven values, one per saved variable, including an empty one, non-ASCII text, "=" and ";"
// inside a value, a leading zero and 323 characters, so a round trip must keep them exactly.
const SavedValues Saved = {"",     "1234", "true",  "false", "12632319", "Zölm ✓ 日本 😀", "3",
                           "0102", "Ann",  "a=b;c", std::string(323, '5')};

TEST_F(MainWindowTest, SaveAndLoadCarryAllElevenVariables) {
  auto first = MakeWindow();
  for (int k = 0; k < SavedVariableCount; ++k) Movie->Variables[SavedVariableName(k)] = Saved[k];
  Movie->Frames[1] = {{"100"}};
  first->show();
  // The size is changed before the save so the ini must record 640x480.
  first->SetWindowSize(640, 480);
  Clock->Step();
  QCoreApplication::processEvents();
  EXPECT_FALSE(first->isVisible());
  EXPECT_TRUE(Messages.empty());
  const TIniFile ini(IniPath());
  EXPECT_EQ(ini.ReadInteger("WINDOW", "WindowWidth", 0), 640);
  EXPECT_EQ(ini.ReadInteger("WINDOW", "WindowHeight", 0), 480);

  const auto second = MakeWindow();
  // A second window over the same folder; frame 1 sends "10" so it loads what the first one saved.
  Movie->Frames[1] = {{"10"}};
  second->show();
  Clock->Step();
  Log expected;
  // The sets must come in variable-index order and all come before the LStart call.
  for (int k = 0; k < SavedVariableCount; ++k) expected.push_back("set " + SavedVariableName(k) + "=" + Saved[k]);
  expected.push_back("label " + StartLabelTarget() + " LStart");
  EXPECT_EQ(StateCalls(), expected);
}

struct DamageCase {
  const char* Name;
  std::function<void(std::vector<std::uint8_t>&)> Damage;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.Name; }

class DamagedSaveTest : public MainWindowTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedSaveTest, RestoresNothingAndStillStartsTheMovie) {
  // A valid encoding is damaged and written at the save path, so each case tests one kind of
  // damage alone.
  std::vector<std::uint8_t> file = EncodeSaveFile(Saved);
  GetParam().Damage(file);
  WriteFile(SaveFilePath(), std::string(file.begin(), file.end()));
  const auto window = MakeWindow();
  DispatchFsCommand(*window, "10");
  EXPECT_EQ(StateCalls(), Log{"label " + StartLabelTarget() + " LStart"});
}

// The cases are cuts (to empty, half, minus 8 bytes, minus 1 byte), single-bit flips at the start,
// middle and end, and a file grown past MaxSaveFileSize.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSaveTest,
    testing::Values(DamageCase{"Empty", [](auto& f) { f.clear(); }},
                    DamageCase{"Half", [](auto& f) { f.resize(f.size() / 2); }},
                    DamageCase{"LastBlockMissing", [](auto& f) { f.resize(f.size() - 8); }},
                    DamageCase{"LastByteMissing", [](auto& f) { f.pop_back(); }},
                    DamageCase{"FirstByteFlipped", [](auto& f) { f.front() ^= 0x01; }},
                    DamageCase{"MiddleByteFlipped", [](auto& f) { f[f.size() / 2] ^= 0x80; }},
                    DamageCase{"LastByteFlipped", [](auto& f) { f.back() ^= 0x10; }},
                    DamageCase{"Oversize", [](auto& f) { f.resize(MaxSaveFileSize + 8); }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MainWindowTest, MissingOrUnreadableSaveStillStartsTheMovie) {
  const auto window = MakeWindow();
  DispatchFsCommand(*window, "10");
  EXPECT_EQ(StateCalls(), Log{"label " + StartLabelTarget() + " LStart"});
  // A folder at the save path makes the file unreadable; the second "10" still calls LStart, which
  // makes two calls in all.
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(SaveFilePath())));
  DispatchFsCommand(*window, "10");
  EXPECT_EQ(StateCalls(), Log(2, "label " + StartLabelTarget() + " LStart"));
}

TEST_F(MainWindowTest, FailedSaveTellsTheUserAfterTheFrameAndKeepsTheWindowOpen) {
  // A folder at the save path makes the save fail.
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(SaveFilePath())));
  WriteFile(IniPath(), "[SYSTEM]\nACCELERATION=1\n");
  const auto window = MakeWindow();
  Movie->Frames[1] = {{"100"}};
  window->show();
  Clock->Step();
  QCoreApplication::processEvents();
  // The one message has no " inside" suffix, so it was shown after frame 1's actions.
  EXPECT_EQ(Messages, std::vector<std::string>{"Cannot create file " + SaveFilePath()});
  EXPECT_TRUE(window->isVisible());
  // The ini stays byte for byte as it was, so the window size is not written when the save fails.
  EXPECT_EQ(ReadFile(IniPath()), "[SYSTEM]\nACCELERATION=1\n");
}

std::optional<SavedValues> SavedFile() {
  const auto file = ReadSaveFile(SaveFilePath());
  // Empty when the file cannot be read or does not decode.
  return file ? DecodeSaveFile(*file) : std::nullopt;
}

// A close that the movie did not ask for lets the movie pack what it keeps,
// then saves it; before the movie has its saved state back, the file keeps
// the game that the next start resumes.
TEST_F(MainWindowTest, ADesktopCloseSavesWhatTheMoviePacksOnceItsStateIsBack) {
  ASSERT_TRUE(WriteSaveFile(SaveFilePath(), EncodeSaveFile(Saved)));
  const auto early = MakeWindow();
  early->show();
  // No "10" has run yet, so the close leaves the existing save file as it was.
  EXPECT_TRUE(early->close());
  EXPECT_EQ(SavedFile(), Saved);

  const auto window = MakeWindow();
  window->show();
  window->SetWindowSize(640, 480);
  DispatchFsCommand(*window, "10");
  // The movie's value changes after the load, so the saved file must hold what the movie packs at
  // the close.
  Movie->Variables[SavedVariableName(1)] = "77";
  EXPECT_TRUE(window->close());
  // The close asks the movie to run SaveLabel before saving.
  EXPECT_EQ(StateCalls().back(), "label " + StartLabelTarget() + " " + SaveLabel);
  SavedValues expected = Saved;
  expected[1] = "77";
  EXPECT_EQ(SavedFile(), expected);
  EXPECT_EQ(TIniFile(IniPath()).ReadInteger("WINDOW", "WindowWidth", 0), 640);
  EXPECT_TRUE(Messages.empty());
  EXPECT_FALSE(window->sf->IsPlaying());
}

// The movie's own close has saved already: the window closes without a second save.
TEST_F(MainWindowTest, TheMoviesCloseSavesOnce) {
  const auto window = MakeWindow();
  window->show();
  // There is no save file, so "10" sets nothing and only the LStart call appears.
  DispatchFsCommand(*window, "10");
  Movie->Frames[1] = {{"100"}};
  Clock->Step();
  QCoreApplication::processEvents();
  EXPECT_FALSE(window->isVisible());
  // SaveLabel is never called, so the movie's own "100" is the only save.
  EXPECT_EQ(StateCalls(), Log{"label " + StartLabelTarget() + " LStart"});
}

// A save that fails at the desktop's close is told as the close button's is,
// and the window stays; when the session ends, the window closes all the same
// and the failure is kept for the exit status.
TEST_F(MainWindowTest, AFailedSaveAtADesktopCloseKeepsTheWindowUnlessTheSessionEnds) {
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(SaveFilePath())));
  const auto window = MakeWindow();
  window->show();
  DispatchFsCommand(*window, "10");
  // close() returns false, so the desktop's close is refused.
  EXPECT_FALSE(window->close());
  EXPECT_EQ(Messages, std::vector<std::string>{"Cannot create file " + SaveFilePath()});
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->SaveFailedAtEnd());

  // Once the session is ending, the failure goes to stderr instead of a message box: Messages
  // stays at one entry while the window closes.
  window->SessionEnding = true;
  testing::internal::CaptureStderr();
  EXPECT_TRUE(window->close());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot create file " + SaveFilePath() + "\n");
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(Messages.size(), 1u);
  EXPECT_TRUE(window->SaveFailedAtEnd());
}

TEST_F(MainWindowTest, APageNoBrowserOpensIsToldAfterTheFrame) {
  const std::string refused = "https://games.test/more?r=zolm";
  const std::string accepted = "https://games.test/best?e=1";
  Log opened;
  platform::SetShellOpenHandler([&](const std::string& url) {
    opened.push_back(url);
    // Only the accepted page reports success; the refused one must produce a message.
    return url == accepted;
  });
  const auto window = MakeWindow();
  Movie->Frames[1] = {{.Url = refused}};
  Movie->Frames[2] = {{.Url = accepted}};
  window->show();
  // Two frames run, one per page.
  Clock->Step(2);
  // Cleared before any ASSERT can return early, because the handler refers to locals of this test.
  platform::SetShellOpenHandler(nullptr);
  EXPECT_EQ(opened, (Log{refused, accepted}));
  ASSERT_EQ(Messages.size(), 1u);
  // The message ends with a newline and the refused address, and has no " inside" suffix, so it
  // came after the frame.
  EXPECT_TRUE(Messages[0].ends_with("\n" + refused)) << Messages[0];
}

}  // namespace
