#pragma once

#include <QDateTime>

// Record dates count days since 1899-12-30 00:00 in local time, the fraction
// being the time of day. Before that day the whole part counts back and the
// fraction still counts forward from midnight (-1.25 is 1899-12-29 06:00).
namespace scores {

double CurrentDateTime();
double ToDateTime(const QDateTime& local);
// A value that is not a finite number reads as day 0, a date outside the
// years 1 to 9999 as the nearest end of that range, so formatting never sees
// an invalid date.
QDateTime FromDateTime(double dateTime);

}  // namespace scores
