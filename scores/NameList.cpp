/*
 * Cleans player names and turns settings keys into the dialog's offered names and back, passing
 * each name through KeptName and the code page so it matches what a record stores, and cutting
 * each list to MaxRememberedNames.
 */
#include "NameList.h"

#include "CodePage.h"
#include "ScoreRecord.h"

namespace scores {
namespace {
// Space and every code below it count as blank.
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

QString ShownName(const QString& name) {
  return QString::fromStdString(FromCodePage(KeptName(name.toStdString())));
}

bool RecordKeepsWhole(const QString& name) { return ShownName(name) == name; }

QStringList OfferedNames(const QStringList& keys) {
  // From the last key to the first, each new name going on top: of two
  // spellings of one name the later one is offered, at its place.
  QStringList names;
  // Keys Ann, bob, ANN give bob, ANN.
  for (auto key = keys.crbegin(); key != keys.crend(); ++key) {
    const QString name = TrimEnd(ShownName(*key));
    if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive)) names.prepend(name);
  }
  return names.mid(0, MaxRememberedNames);
}

QString CleanName(const QString& name) {
  // Everything from the first '=' is dropped; without one, indexOf gives -1 and left keeps the
  // whole name.
  QString clean = ShownName(name.left(name.indexOf(u'=')));
  clean.removeIf([](QChar c) { return c.unicode() < 32 || c.unicode() == 127; });
  qsizetype start = 0;
  // Leading '[' and ';' are dropped as well as blanks.
  while (start < clean.size() &&
         (IsBlankOrControl(clean[start]) || clean[start] == u'[' || clean[start] == u';'))
    ++start;
  return TrimEnd(clean.mid(start));
}

QStringList NamesToWrite(const QString& current, const QStringList& offered) {
  QStringList names;
  // The current name comes first, then the offered ones in order, each kept once regardless of
  // case.
  AddOnce(names, CleanName(current));
  for (const QString& name : offered) AddOnce(names, CleanName(name));
  return names.mid(0, MaxRememberedNames);
}

}  // namespace scores
