// Feeds arbitrary bytes to the settings file as its content, reads it the way
// the games do, writes one key and checks that the write changed only that key.
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "IniFile.h"

namespace {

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static QTemporaryDir folder;
  const QString path = folder.filePath("fuzz.ini");
  {
    QFile file(path);
    Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::string section = ProbedSection(input);
  TIniFile ini(path.toStdString());

  for (const auto& name : {section, std::string("GameType0"), std::string("Names")}) {
    for (const auto& key : ini.ReadSection(name)) {
      Check(ini.ReadString(name, key, "a") == ini.ReadString(name, key, "b"));  // found
      ini.ReadInteger(name, key, 0);
    }
  }

  const auto keysBefore = ini.ReadSection(section);
  std::vector<std::string> valuesBefore;
  for (const auto& key : keysBefore) valuesBefore.push_back(ini.ReadString(section, key, ""));

  const std::string key = "FuzzKey";
  try {
    ini.WriteInteger(section, key, static_cast<int>(size));
  } catch (const EIniFileException&) {
    Check(section.find_first_of({"\r\n\0", 3}) != section.npos);
    Check(Content(path) == input);
    return 0;
  }
  Check(ini.ReadInteger(section, key, -1) == static_cast<int>(size));

  const auto keysAfter = ini.ReadSection(section);
  const bool hadKey =
      std::ranges::any_of(keysBefore, [&](const auto& k) { return SameKey(k, key); });
  Check(keysAfter.size() == keysBefore.size() + (hadKey ? 0 : 1));
  for (std::size_t i = 0; i < keysBefore.size(); ++i) {
    Check(SameKey(keysAfter[i], keysBefore[i]));
    if (!SameKey(keysBefore[i], key))
      Check(ini.ReadString(section, keysBefore[i], "") == valuesBefore[i]);
  }
  return 0;
}
