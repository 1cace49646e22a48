// Feeds arbitrary bytes to the settings file as its content, reads it the way
// the games do, writes one key and checks that the write changed only that key.
// Every input is read and edited in memory; a sample of them, picked by their
// content so that a crash's input replays the same, also goes through a real
// file, whose written bytes must be the ones edited in memory. An atomic write
// flushes the disk, which left the fuzzer a few hundred inputs a second; the
// file lives in memory (/dev/shm) where there is such a file system.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "IniFile.h"
#include "IniText.h"

namespace {

// One input in this many goes through the file.
constexpr std::size_t FileSample = 64;

void Check(bool ok) {
  if (!ok) std::abort();
}

std::optional<std::string> Content(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll().toStdString();
}

// The name in the input's first "[...]", so that the fuzzer can steer which
// section gets probed and written.
std::string ProbedSection(std::string_view input) {
  const auto open = input.find('[');
  if (open == input.npos) return "Common";
  const auto close = input.find(']', open);
  return std::string(input.substr(open + 1, close == input.npos ? input.npos : close - open - 1));
}

bool SameKey(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

const std::string Key = "FuzzKey";

// The reads and the write in memory; true when the write was taken.
bool ReadAndWrite(TIniText& ini, const std::string& section, int value) {
  for (const auto& name : {section, std::string("GameType0"), std::string("Names")}) {
    for (const auto& key : ini.ReadSection(name)) {
      Check(ini.ReadString(name, key, "a") == ini.ReadString(name, key, "b"));  // found
      ini.ReadInteger(name, key, 0);
    }
  }

  const auto keysBefore = ini.ReadSection(section);
  std::vector<std::string> valuesBefore;
  for (const auto& key : keysBefore) valuesBefore.push_back(ini.ReadString(section, key, ""));

  // Only a section name with a line break or NUL is refused (the probed name
  // never holds a ']'), and then the text stays as it was.
  const bool refused = section.find_first_of({"\r\n\0", 3}) != section.npos;
  const std::optional<std::string> before = refused ? std::optional(ini.Content()) : std::nullopt;
  if (!ini.WriteString(section, Key, std::to_string(value))) {
    Check(refused && ini.Content() == *before);
    return false;
  }
  Check(!refused);
  Check(ini.ReadInteger(section, Key, -1) == value);

  const auto keysAfter = ini.ReadSection(section);
  const bool hadKey =
      std::ranges::any_of(keysBefore, [&](const auto& k) { return SameKey(k, Key); });
  Check(keysAfter.size() == keysBefore.size() + (hadKey ? 0 : 1));
  for (std::size_t i = 0; i < keysBefore.size(); ++i) {
    Check(SameKey(keysAfter[i], keysBefore[i]));
    if (!SameKey(keysBefore[i], Key))
      Check(ini.ReadString(section, keysBefore[i], "") == valuesBefore[i]);
  }
  return true;
}

QString FolderInMemory() {
  const QFileInfo shm("/dev/shm");
  return (shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath()) + "/ini_fuzz-XXXXXX";
}

// The same write through the file: the file then holds what memory holds.
void CheckFile(std::string_view input, const std::string& section, int value, bool taken,
               const std::string& edited) {
  static QTemporaryDir folder(FolderInMemory());
  const QString path = folder.filePath("fuzz.ini");
  {
    QFile file(path);
    Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(input.data(), static_cast<qint64>(input.size()));
  }
  TIniFile ini(path.toStdString());
  Check(ini.ReadSection(section) == TIniText(input).ReadSection(section));
  try {
    ini.WriteInteger(section, Key, value);
    Check(taken);
  } catch (const EIniFileException&) {
    Check(!taken);
  }
  Check(Content(path) == edited);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string section = ProbedSection(input);
  const int value = static_cast<int>(size);
  TIniText ini(input);
  const bool taken = ReadAndWrite(ini, section, value);
  if (std::hash<std::string_view>{}(input) % FileSample == 0) CheckFile(input, section, value, taken, ini.Content());
  return 0;
}
