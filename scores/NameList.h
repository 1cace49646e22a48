#pragma once

#include <QString>
#include <QStringList>

// The player names the name dialog remembers in the section "Names" of the
// settings file, one key per name, the most recently used first. Every name
// the dialog shows, offers or writes is the name as a score record keeps it
// (KeptName), so that one name is never remembered in two spellings.
namespace scores {

inline constexpr char NamesSection[] = "Names";
inline constexpr qsizetype MaxRememberedNames = 30;

// Without the characters of code 32 or lower at its end.
QString TrimEnd(const QString& text);
// Without the characters of code 32 or lower at both ends.
QString TrimControl(const QString& text);

// The name as the box and the list show it: what a score record keeps of it.
QString ShownName(const QString& name);
// Whether a score record keeps the name as it stands.
bool RecordKeepsWhole(const QString& name);

// The names to offer, from the section's keys in file order: each without
// what follows it, as a record keeps it, once (letter case aside), in the
// section's order.
QStringList OfferedNames(const QStringList& keys);

// The kept name as a key of the settings file can hold it: cut at its first
// "=", without control characters, and without the "[", ";" and blanks that
// would make its line a header or a comment.
QString CleanName(const QString& name);

// The keys to write: the current name first, then the offered names in their
// order, each cleaned, once (letter case aside), and no more than
// MaxRememberedNames of them.
QStringList NamesToWrite(const QString& current, const QStringList& offered);

}  // namespace scores
