#pragma once

#include <functional>

#include "Root.h"
#include "Stage.h"

// Stage positions of what the main timeline shows.
inline constexpr QPointF FramePosition(400, 200);
inline constexpr QPointF ScorePosition(616, 224);
inline constexpr QPointF LevelSignPosition(707, 292);
inline constexpr QPointF TitlePosition(704, 440);
inline constexpr QPointF ScoreLabelPosition(707, 210);
inline constexpr QPointF FieldTopLeft(16, 16);
inline constexpr QSizeF FieldFrameSize(576, 496);

// Adds the symbols of the main timeline to the library: the frame "F" with
// the board frame "B", the sockets "_next" and "_cur" and the silver balls
// "bb1" to "bb5"; the ball "_b"; the score display "_sc" with its digits "d0"
// to "d6"; the level sign "_state"; the aim arrow "_a"; the labels "lbA" and
// "lbH"; the mouse clip "_m"; and the start-up splash "_splash", which calls
// splashDone at its 40th frame and stops there.
void AddMainSymbols(TStage& stage, zolm::Root& root, std::function<void()> splashDone);
