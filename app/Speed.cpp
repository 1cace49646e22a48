#include "Speed.h"

#include <cmath>
#include <optional>

namespace {

// The base interval before truncation; none when the random mode's divisor is
// zero or negative, which counts as too slow.
std::optional<long double> BaseInterval(int mode, int lines, int r) {
  const long double l = lines;
  switch (mode) {
    case 1: return 1500.0L;
    case 2: return 1000.0L;
    case 3: return 500.0L;
    case 4: return 1000.0L / (l * static_cast<long double>(0.05) + 1.0L);
    case 5: {
      const long double divisor = r * static_cast<long double>(0.01) * l + 1.0L;
      if (divisor <= 0.0L) return std::nullopt;
      return 1000.0L / divisor;
    }
    default: {
      const double argument = static_cast<double>(static_cast<long double>(0.07) * (l - 40.0L));
      return (static_cast<long double>(1.8) - std::atan(static_cast<long double>(argument))) * 330.0L;
    }
  }
}

}  // namespace

FallSpeed ComputeFallSpeed(int mode, int lines, int adjust, int r) {
  if (mode == 0) return {0, false, 0};
  const std::optional<long double> base = BaseInterval(mode, lines, r);
  if (!base) return {MaxFallInterval, true, 1};
  const long double i = std::trunc(*base);
  // Kept in extended precision until it is known to lie within the limits,
  // so no line count or adjustment can overflow the conversion.
  const long double adjusted = std::trunc(i - adjust * (i * 0.1L));
  if (adjusted < MinFallInterval) return {MinFallInterval, true, -1};
  if (adjusted > MaxFallInterval) return {MaxFallInterval, true, 1};
  return {static_cast<int>(adjusted), true, 0};
}
