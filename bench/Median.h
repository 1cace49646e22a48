#pragma once

#include <algorithm>
#include <limits>
#include <vector>

// The middle value, or the mean of the two middle ones; NaN (printed "nan") for no values.
inline double Median(std::vector<double> values) {
  const std::size_t n = values.size();
  if (n == 0) return std::numeric_limits<double>::quiet_NaN();
  std::sort(values.begin(), values.end());
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
