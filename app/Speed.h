#pragma once

// The fall interval of Dropla's speed modes: 0 full manual, 1 slow, 2 medium,
// 3 fast, 4 accelerating, 5 random, 6 tournament.

inline constexpr int MinFallInterval = 100;
inline constexpr int MaxFallInterval = 1500;

struct FallSpeed {
  int Interval;  // milliseconds; 0 in full manual mode
  bool Enabled;  // false only in full manual mode
  int Limit;     // -1 raised to the lower limit, 1 lowered to the upper limit, else 0
};

// The interval for a mode, the cleared line count, the speed adjustment (each
// step 10 % of the mode's interval, positive is faster) and, for the random
// mode, r in -5..4. The arithmetic runs in 80-bit extended precision as the
// game always did, so the intervals match to the millisecond. Every mode but
// full manual ends within the limits, whatever the line count and adjustment.
FallSpeed ComputeFallSpeed(int mode, int lines, int adjust, int r);

// r of the random mode from a draw of the shared generator.
inline int RandomSpeedFactor(int draw) { return draw % 10 - 5; }
