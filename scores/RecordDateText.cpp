/*
 * Formats a record's date for the score window and finds the separators a locale uses between the
 * numbers of its short date and time formats.
 */
#include "RecordDateText.h"

#include "DateTime.h"

namespace scores {
namespace {
// Skips to the first field, past its letters, then takes the non-letter run before the next field
// or quote: "d/M/yy" gives "/" and "h:mm AP" gives ":". When the format ends before a second
// field, or the run is only blanks, the fallback is used.
QString Separator(const QString& format, const QString& fallback) {
  qsizetype start = 0;
  while (start < format.size() && !format[start].isLetter()) ++start;
  while (start < format.size() && format[start].isLetter()) ++start;
  qsizetype end = start;
  while (end < format.size() && !format[end].isLetter() && format[end] != u'\'') ++end;
  // A separator of blanks only ("d MMM yyyy") is no separator of numbers.
  const QString separator = end < format.size() ? format.mid(start, end - start).trimmed() : QString();
  return separator.isEmpty() ? fallback : separator;
}
}  // namespace

QString RecordDateText(double dateTime, const QString& dateSeparator, const QString& timeSeparator) {
  const QDateTime when = FromDateTime(dateTime);
  const int hour = when.time().hour();
  // 0 o'clock becomes 12 AM, 12 becomes 12 PM and 13 becomes 1 PM.
  const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
  auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); };
  return QStringLiteral("%1").arg(when.date().year(), 4, 10, QChar(u'0')) + dateSeparator +
         two(when.date().month()) + dateSeparator + two(when.date().day()) + u' ' + two(hour12) +
         timeSeparator + two(when.time().minute()) + QString::fromLatin1(hour < 12 ? " AM" : " PM");
}

QString DateSeparator(const QLocale& locale) {
  return Separator(locale.dateFormat(QLocale::ShortFormat), QStringLiteral("/"));
}

QString TimeSeparator(const QLocale& locale) {
  return Separator(locale.timeFormat(QLocale::ShortFormat), QStringLiteral(":"));
}

}  // namespace scores
