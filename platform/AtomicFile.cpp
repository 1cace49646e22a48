#include "AtomicFile.h"

#include <QSaveFile>
#include <QString>

namespace platform {

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  QSaveFile file(QString::fromStdString(path));
  // Unbuffered, so that a short write shows here: a buffered one that the disk
  // cuts short would still be committed, truncated.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  const auto size = static_cast<qint64>(bytes.size());
  if (file.write(bytes.data(), size) != size) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace platform
