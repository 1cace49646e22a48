#pragma once

#include <array>
#include <string>
#include <vector>

namespace scores {

inline constexpr int GameTypeCount = 6;

// The record byte strings of one game type, in insertion order until the
// score window sorts them; the score file keeps this order.
using ScoreList = std::vector<std::string>;
using ScoreListArray = std::array<ScoreList, GameTypeCount>;

// One list per game type (index = game type), for the whole run.
extern ScoreListArray ScoreLists;

}  // namespace scores
