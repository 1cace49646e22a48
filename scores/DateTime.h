#pragma once

#include <QDateTime>

// Record dates count days since 1899-12-30 00:00 in local time, the fraction
// being the time of day. Before that day the whole part counts back and the
// fraction still counts forward from midnight (-1.25 is 1899-12-29 06:00).
namespace scores {

double CurrentDateTime();
double ToDateTime(const QDateTime& local);
// Dates outside the years 1 to 9999, or not finite, read as the nearest end of
// that range (or as day 0), so formatting never sees an invalid date.
QDateTime FromDateTime(double dateTime);

}  // namespace scores
