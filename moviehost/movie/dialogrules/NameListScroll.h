#pragma once

// The scroll bar of the name dialog's drop-down list: five rows show the
// names from vvIndex on, and the thumb moves from 16 to 92. Only a list of
// more than five names has a bar.
namespace zolm {

inline constexpr int ListRows = 5;
inline constexpr double ListThumbMin = 16, ListThumbMax = 92;

// A click on the bar beside the thumb: four names towards the click, kept within 0 to count - 5.
int ListPage(int vvIndex, int count, bool down);
// The thumb dragged to thumb (held within 16 to 92): int((thumb - 16) * (count - 5) / 76 + 0.5), at most count - 5.
int ListIndexOfThumb(double thumb, int count);
// Where the thumb sits for vvIndex: 76 / (count - 5) * vvIndex + 16.
double ListThumbOfIndex(int vvIndex, int count);

}  // namespace zolm
