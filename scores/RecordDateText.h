#pragma once

#include <QLocale>
#include <QString>

// The score window's date cell: "yyyy/mm/dd hh:mm AM/PM" with the hour on
// the 12-hour clock (12 after midnight and after noon), the locale's date
// separator for "/" and its time separator for ":".
namespace scores {

QString RecordDateText(double dateTime, const QString& dateSeparator, const QString& timeSeparator);

// The text between the first two fields of the locale's short date and time
// formats without blanks around it ("/" and ":" when nothing is left).
QString DateSeparator(const QLocale& locale);
QString TimeSeparator(const QLocale& locale);

}  // namespace scores
