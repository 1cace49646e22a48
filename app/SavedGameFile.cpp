/*
 * Reads and writes saved-game files by passing bytes between the disk and the codec of
 * SavedGame.h. Reading opens the file, takes at most MaxUsefulSize bytes and hands them to
 * DecodeSavedGame, so an oversized file is cut short rather than refused. Writing encodes first,
 * then hands the bytes to the atomic writer.
 */
#include "SavedGameFile.h"

#include <QFile>
#include <QString>

#include "AtomicFile.h"

namespace {
// The longest file that can hold a game; anything after its grid is ignored.
constexpr qint64 MaxUsefulSize =
    SavedGameHeaderSize + 2 * SavedGame::MaxPieceCells + SavedGame::MaxColumns * SavedGame::MaxRows;
}  // namespace

SavedGameReadResult ReadSavedGameFile(const std::string& fileName) {
  SavedGameReadResult read;
  QFile file(QString::fromStdString(fileName));
  // An open failure returns Result at its default CannotOpen, which callers keep apart from
  // BadFormat.
  if (!file.open(QIODevice::ReadOnly)) return read;
  // Worked: 101 + 2 * 10 + 25 * 100 = 2621 bytes at most are read.
  const QByteArray bytes = file.read(MaxUsefulSize);
  const auto decoded = DecodeSavedGame({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                        static_cast<std::size_t>(bytes.size())});
  read.Result = decoded ? SavedGameReadResult::Loaded : SavedGameReadResult::BadFormat;
  if (decoded) read.Game = *decoded;
  return read;
}

bool WriteSavedGameFile(const std::string& fileName, const SavedGame& game) {
  const std::vector<std::uint8_t> bytes = EncodeSavedGame(game);
  return platform::WriteFileAtomically(
      fileName, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}
