/*
 * Converts between QDateTime and fractional days from 1899-12-30, clamping values so that every
 * result is a valid date.
 */
#include "DateTime.h"

#include <algorithm>
#include <cmath>

namespace scores {
namespace {
constexpr double MsecsPerDay = 24.0 * 60 * 60 * 1000;
// 0001-01-01 and 9999-12-31 23:59:59.999.
constexpr double FirstDay = -693593.0;
constexpr double LastDay = 2958465.0 + (MsecsPerDay - 1) / MsecsPerDay;

QDate DayZero() { return QDate(1899, 12, 30); }
}  // namespace

double CurrentDateTime() { return ToDateTime(QDateTime::currentDateTime()); }

double ToDateTime(const QDateTime& local) {
  const double days = static_cast<double>(DayZero().daysTo(local.date()));
  const double fraction = local.time().msecsSinceStartOfDay() / MsecsPerDay;
  // Before day zero the day count is negative but the time still counts forward, so the fraction
  // is subtracted: 1899-12-29 06:00 gives -1 - 0.25 = -1.25.
  return days >= 0 ? days + fraction : days - fraction;
}

QDateTime FromDateTime(double dateTime) {
  const double date = std::isfinite(dateTime) ? std::clamp(dateTime, FirstDay, LastDay) : 0.0;
  const double days = std::trunc(date);
  // The absolute value reads the fraction forward from midnight on either side of day zero;
  // rounding can reach a whole day, so the time is capped at 23:59:59.999.
  const auto msecs = static_cast<int>(std::round(std::abs(date - days) * MsecsPerDay));
  return QDateTime(DayZero().addDays(static_cast<qint64>(days)),
                   QTime::fromMSecsSinceStartOfDay(std::min(msecs, static_cast<int>(MsecsPerDay) - 1)));
}

}  // namespace scores
