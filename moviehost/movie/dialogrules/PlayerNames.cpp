/*
 * Keeps the player-name list sorted and without repeats, and turns it into a bar-separated packing
 * and back. CleanName guards both directions, so no stored name holds a bar or a control
 * character. NameAdd keeps the order by inserting at a binary-search position, while GetN rebuilds
 * the list with a sort and unique after reading.
 */
#include "PlayerNames.h"

#include <QList>
#include <QString>
#include <algorithm>

namespace zolm {

std::string CleanName(std::string_view name) {
  // Working on UCS-4 codes makes the length limit count characters rather than UTF-8 bytes, so a
  // multibyte character is never cut in half.
  QList<uint> characters = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toUcs4();
  if (characters.size() > static_cast<qsizetype>(MaxNameLength)) characters.resize(MaxNameLength);
  for (uint& character : characters) {
    if (character == '|' || QChar::category(character) == QChar::Other_Control) character = ' ';
  }
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), characters.size())
      .toStdString();
}

std::string EnteredName(std::string_view field) {
  std::string name = CleanName(field);
  return name.empty() ? std::string(AnonymousName) : name;
}

void TPlayerNames::NameAdd(const std::string& name) {
  const auto place = std::lower_bound(NAMES.begin(), NAMES.end(), name);
  // The same lower_bound finds a name that is already present, so the list stays without repeats.
  if (place != NAMES.end() && *place == name) return;
  NAMES.insert(place, name);
}

std::string TPlayerNames::MakeN() const {
  std::string vNS;
  for (const std::string& name : NAMES) vNS += name + '|';
  return vNS;
}

void TPlayerNames::GetN(std::string& vNS) {
  NAMES.clear();
  std::string_view rest = vNS;
  // Reading stops at the first empty name (a bar at position 0), at a final entry with no bar, or
  // after MaxRestoredNames entries; for example, "Ann||Bo|" yields only Ann.
  for (std::size_t bar = rest.find('|'); bar != std::string_view::npos && bar > 0 && NAMES.size() < MaxRestoredNames;
       bar = rest.find('|')) {
    NAMES.push_back(CleanName(rest.substr(0, bar)));
    rest.remove_prefix(bar + 1);
  }
  // Cleaning can make two different packed names equal, such as "a\tb" and "a b", and the packing
  // need not be in order, so sort and unique run after reading.
  std::sort(NAMES.begin(), NAMES.end());
  NAMES.erase(std::unique(NAMES.begin(), NAMES.end()), NAMES.end());
  vNS.clear();
}

}  // namespace zolm
