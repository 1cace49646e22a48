#pragma once

#include "Root.h"
#include "Symbol.h"

// The ball clip "_b" and the silver ball of a foul left.
//
// "_b" has 217 frames: "Blank" (frame 1, nothing shown), then for each colour
// k a run of 36 frames: "Show" + k (appear, 9 frames, the last labelled
// "Start" + k: the ball at rest), "Splash" + k (sparkle, 13 frames), "Bang" + k
// (explode, 5 frames, then "Blank") and "Hide" + k (disappear, 9 frames, then
// "Blank"). Appear, explode and disappear add 1 to vMPS at their first frame
// and take 1 at their last; the sparkle does the same with vFPS.
TSymbol MakeBallSymbol(zolm::Root& root);

// A silver ball with its socket "_b": "Start" (shown), "Blank" (not shown),
// "Hide" (disappears, then "Blank") and "Show" (appears, then "Start").
TSymbol MakeSilverBallSymbol();
