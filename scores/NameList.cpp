#include "NameList.h"

#include <algorithm>

#include "CodePage.h"

namespace scores {
namespace {
bool IsBlankOrControl(QChar c) { return c.unicode() <= 32; }

void AddOnce(QStringList& names, const QString& name) {
  if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive)) names.append(name);
}
}  // namespace

QString TrimEnd(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && IsBlankOrControl(text[end - 1])) --end;
  return text.left(end);
}

QString TrimControl(const QString& text) {
  qsizetype start = 0;
  while (start < text.size() && IsBlankOrControl(text[start])) ++start;
  return TrimEnd(text.mid(start));
}

bool RecordKeepsWhole(const QString& name) {
  const auto characters = name.toUcs4();
  return characters.size() <= MaxNameLength &&
         std::ranges::all_of(characters, [](char32_t u) { return InCodePage(u); });
}

QStringList OfferedNames(const QStringList& keys) {
  // From the last key to the first, each new name going on top: of two
  // spellings of one name the later one is offered, at its place.
  QStringList names;
  for (auto key = keys.crbegin(); key != keys.crend(); ++key) {
    const QString name = TrimEnd(*key);
    if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive)) names.prepend(name);
  }
  return names.mid(0, MaxRememberedNames);
}

QString CleanName(const QString& name) {
  QString clean = name.left(name.indexOf(u'='));
  clean.removeIf([](QChar c) { return c.unicode() < 32 || c.unicode() == 127; });
  qsizetype start = 0;
  while (start < clean.size() &&
         (IsBlankOrControl(clean[start]) || clean[start] == u'[' || clean[start] == u';'))
    ++start;
  return TrimEnd(clean.mid(start).left(MaxNameLength));
}

QStringList NamesToWrite(const QString& current, const QStringList& offered) {
  QStringList names;
  AddOnce(names, CleanName(current));
  for (const QString& name : offered) AddOnce(names, CleanName(name));
  return names.mid(0, MaxRememberedNames);
}

}  // namespace scores
