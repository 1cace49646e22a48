#pragma once

#include <vector>

#include "Symbol.h"

class TStage;
class TZolmMovie;

// The nine window buttons of the main timeline: close, minimise, grow and
// shrink at the top right; new game, settings, help, top 10 and more games
// beside the field. Each sets vFPS to 1000 while the pointer is over it and to
// 0 when it leaves, which holds the idle sparkle.
std::vector<TSymbol::TPlacement> WindowButtons(TZolmMovie& movie, int firstFrame, int lastFrame, int firstDepth);
void AddWindowButtonSymbols(TStage& stage);

// The close button's rule: nothing while a ball flies; a new game first when
// one is due (a finished game entered in the top table is not resumed);
// then the board, names and top table are packed and the host saves and
// closes.
void CloseButton(TZolmMovie& movie);
