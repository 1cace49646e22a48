#include "ScoreLists.h"

namespace scores {

ScoreListArray ScoreLists;

}  // namespace scores
