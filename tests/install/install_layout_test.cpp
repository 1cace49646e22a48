/*
 * Installs the build with cmake into a temporary prefix whose path contains a blank, once for the
 * whole suite, then checks each game's installed layout. Each game needs a bin/ symlink that
 * resolves to its executable and the data files in the program's folder. It also needs a desktop
 * entry whose Exec quotes that symlink and whose Icon names an existing 256x256 PNG.
 * SetUpTestSuite stores whether the install succeeded together with its merged output. Each test's
 * SetUp asserts on that flag and prints the log, so a failed install fails every case with the
 * reason instead of scattering missing-file errors.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>

#include <map>
#include <QTemporaryDir>

namespace {

// Installs the build into a fresh prefix, once for all cases.
class InstallLayout : public testing::Test {
 protected:
  // QTemporaryDir swaps the XXXXXX for random characters; the blank in the template is what makes
  // the Exec line need quotes.
  static void SetUpTestSuite() {
    Prefix = new QTemporaryDir(QDir::tempPath() + "/quorvana prefix XXXXXX");
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QUORVANA_CMAKE, {"--install", QUORVANA_BUILD_DIR, "--prefix", Prefix->path()});
    // Success needs the process to finish within 120000 ms, exit normally and return code 0; a
    // timeout, crash or nonzero code all count as failure.
    Installed = install.waitForFinished(120000) && install.exitStatus() == QProcess::NormalExit &&
                install.exitCode() == 0;
    Log = install.readAll().toStdString();
  }
  static void TearDownTestSuite() { delete Prefix; }

  void SetUp() override { ASSERT_TRUE(Installed) << Log; }

  // Joins a prefix-relative path such as "bin/x" onto the install prefix.
  static QString At(const QString& path) { return Prefix->path() + "/" + path; }

  static inline QTemporaryDir* Prefix = nullptr;
  static inline bool Installed = false;
  static inline std::string Log;
};

// The keys of a desktop entry's main group, values as written.
std::map<QString, QString> DesktopEntry(const QString& path) {
  // Returns an empty map when the file cannot be opened, so lookups give empty strings and the
  // checks fail rather than crash. The first line must be the group header. Each later line is
  // split at its first '=' when that sits past column 0; other lines are skipped, and a repeated
  // key keeps its last value.
  QFile file(path);
  std::map<QString, QString> keys;
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
  QTextStream in(&file);
  EXPECT_EQ(in.readLine(), "[Desktop Entry]");
  while (!in.atEnd()) {
    const QString line = in.readLine();
    const qsizetype equals = line.indexOf('=');
    if (equals > 0) keys[line.left(equals)] = line.mid(equals + 1);
  }
  return keys;
}

// Command is the name under bin/ and the .desktop suffix; Program and the Beside entries are paths
// checked relative to the prefix and to the program's folder.
struct Game {
  const char* Command;
  const char* Program;  // within the prefix
  std::vector<const char*> Beside;  // files the program finds in its own folder
};

class InstalledGame : public InstallLayout, public testing::WithParamInterface<Game> {};

TEST_P(InstalledGame, HasItsCommandFilesDesktopEntryAndIcon) {
  const Game game = GetParam();
  const QFileInfo command(At(QString("bin/") + game.Command));
  // Asserted first because the canonical-path comparison below means nothing unless bin/<command>
  // is a link.
  ASSERT_TRUE(command.isSymLink());
  // canonicalFilePath follows the whole link chain, so the command must end at the installed
  // program itself.
  EXPECT_EQ(QFileInfo(command.canonicalFilePath()), QFileInfo(At(game.Program)));
  EXPECT_TRUE(QFileInfo(At(game.Program)).isExecutable());
  const QString folder = QFileInfo(At(game.Program)).absolutePath() + "/";
  for (const char* file : game.Beside) EXPECT_TRUE(QFileInfo(folder + file).isFile()) << file;

  const QString entry = At(QString("share/applications/quorvana-") + game.Command + ".desktop");
  ASSERT_TRUE(QFileInfo(entry).isFile());
  auto keys = DesktopEntry(entry);
  EXPECT_EQ(keys["Type"], "Application");
  // The prefix holds a blank, so the command is quoted.
  EXPECT_EQ(keys["Exec"], '"' + command.absoluteFilePath() + '"');
  // Icon holds a bare name; the PNG is looked for under the 256x256 hicolor apps folder of the
  // prefix.
  EXPECT_TRUE(QFileInfo(At("share/icons/hicolor/256x256/apps/" + keys["Icon"] + ".png")).isFile());
  EXPECT_TRUE(keys["Categories"].startsWith("Game;"));
}

// Each case is named after its command.
INSTANTIATE_TEST_SUITE_P(
    Games, InstalledGame,
    testing::Values(Game{"dropla", "lib/quorvana/dropla/Dropla",
                         {"WAV/move.wav", "WAV/clear.wav", "WAV/new.wav", "WAV/GameOver.wav", "MUSIC/Meadow.wav",
                          "MUSIC/Dusk.wav", "Vorlain.html"}},
                    Game{"zolm", "lib/quorvana/zolm/Zolm",
                         {"sounds/start.wav", "sounds/connect.wav", "sounds/bang.wav", "sounds/down.wav",
                          "sounds/go.wav"}}),
    [](const testing::TestParamInfo<Game>& info) { return std::string(info.param.Command); });

}  // namespace
