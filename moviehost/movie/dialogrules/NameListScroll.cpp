/*
 * Converts between the name list's first shown index and its thumb position, and pages the list by
 * four. With five names or fewer, the index stays 0 and the thumb stays at 16.
 */
#include "NameListScroll.h"

#include <algorithm>

namespace zolm {
namespace {
constexpr double ThumbTravel = ListThumbMax - ListThumbMin;
int LastIndex(int count) { return std::max(count - ListRows, 0); }
}  // namespace

int ListPage(int vvIndex, int count, bool down) {
  return std::clamp(vvIndex + (down ? 4 : -4), 0, LastIndex(count));
}

int ListIndexOfThumb(double thumb, int count) {
  const double held = std::clamp(thumb, ListThumbMin, ListThumbMax);
  // Adding 0.5 rounds the index: with 9 names, thumb 54 gives 38 * 4 / 76 + 0.5 = 2.5, so the
  // index is 2.
  return std::min(static_cast<int>((held - ListThumbMin) * LastIndex(count) / ThumbTravel + 0.5), LastIndex(count));
}

double ListThumbOfIndex(int vvIndex, int count) {
  if (count <= ListRows) return ListThumbMin;
  return ThumbTravel / (count - ListRows) * vvIndex + ListThumbMin;
}

}  // namespace zolm
