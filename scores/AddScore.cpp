/*
 * Builds one score record from a finished game, appends its text to its game type's list and saves
 * the lists.
 */
#include "AddScore.h"

#include "CodePage.h"
#include "ScoreFile.h"
#include "ScoreLists.h"
#include "ScoreRecord.h"

namespace scores {

bool AddScore(int gameType, int score, bool tournament, std::string_view name,
              std::string_view info, double now) {
  // An unknown type writes nothing, so nothing failed and true is returned.
  if (gameType < 0 || gameType >= GameTypeCount) return true;
  LoadFromFile();
  ScoreRecord record;
  record.SetGameType(static_cast<std::int8_t>(gameType));
  // A tournament game starts as not yet published.
  record.SetStatus(tournament ? rsNotPublished : rsTraining);
  record.SetScore(score);
  record.SetName(KeptName(TrimControl(name)));
  record.SetDate(now);
  record.SetTail(ToCodePage(info));
  ScoreLists[gameType].push_back(record.Text());
  return SaveToFile();
}

}  // namespace scores
