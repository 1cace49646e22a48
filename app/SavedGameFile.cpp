#include "SavedGameFile.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

namespace {
// The longest file that can hold a game; anything after its grid is ignored.
constexpr qint64 MaxUsefulSize =
    SavedGameHeaderSize + 2 * SavedGame::MaxPieceCells + SavedGame::MaxColumns * SavedGame::MaxRows;
}  // namespace

SavedGameReadResult ReadSavedGameFile(const std::string& fileName) {
  SavedGameReadResult read;
  QFile file(QString::fromStdString(fileName));
  if (!file.open(QIODevice::ReadOnly)) return read;
  const QByteArray bytes = file.read(MaxUsefulSize);
  const auto decoded = DecodeSavedGame({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                        static_cast<std::size_t>(bytes.size())});
  read.Result = decoded ? SavedGameReadResult::Loaded : SavedGameReadResult::BadFormat;
  if (decoded) read.Game = *decoded;
  return read;
}

bool WriteSavedGameFile(const std::string& fileName, const SavedGame& game) {
  const std::vector<std::uint8_t> bytes = EncodeSavedGame(game);
  QSaveFile file(QString::fromStdString(fileName));
  // Unbuffered, so a short write shows here: a buffered one that the disk cuts
  // short would still be committed.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  const auto size = static_cast<qint64>(bytes.size());
  if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}
