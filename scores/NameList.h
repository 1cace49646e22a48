#pragma once

#include <QString>
#include <QStringList>

#include "ScoreRecord.h"

// The player names the name dialog remembers in the section "Names" of the
// settings file, one key per name, the most recently used first.
namespace scores {

inline constexpr char NamesSection[] = "Names";
// A score record keeps 19 characters of a name; more need not be remembered.
inline constexpr qsizetype MaxNameLength = RecordNameSize - 1;
inline constexpr qsizetype MaxRememberedNames = 30;

// Without the characters of code 32 or lower at its end.
QString TrimEnd(const QString& text);
// Without the characters of code 32 or lower at both ends.
QString TrimControl(const QString& text);

// The name as a score record keeps it whole: its characters of the record's
// code page, at most MaxNameLength of them.
QString KeptName(const QString& name);
// Whether a score record keeps the name as it stands.
bool RecordKeepsWhole(const QString& name);

// The names to offer, from the section's keys in file order: each without
// what follows it, once (letter case aside), in the section's order.
QStringList OfferedNames(const QStringList& keys);

// A name as a key of the settings file can hold it: cut at its first "=",
// without control characters, without the "[", ";" and blanks that would make
// its line a header or a comment, and at most MaxNameLength characters.
QString CleanName(const QString& name);

// The keys to write: the current name first, then the offered names in their
// order, each cleaned, once (letter case aside), and no more than
// MaxRememberedNames of them.
QStringList NamesToWrite(const QString& current, const QStringList& offered);

}  // namespace scores
