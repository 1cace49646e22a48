#include "AddScore.h"

#include "CodePage.h"
#include "ScoreFile.h"
#include "ScoreLists.h"
#include "ScoreRecord.h"

namespace scores {

bool AddScore(int gameType, int score, bool tournament, std::string_view name,
              std::string_view info, double now) {
  if (gameType < 0 || gameType >= GameTypeCount) return true;
  LoadFromFile();
  ScoreRecord record;
  record.SetGameType(static_cast<std::int8_t>(gameType));
  record.SetStatus(tournament ? rsNotPublished : rsTraining);
  SetRecordScore(record.Text(), score);
  SetRecordName(record.Text(), TrimControl(ToCodePage(name)));
  SetRecordDate(record.Text(), now);
  SetRecordTail(record.Text(), ToCodePage(info));
  ScoreLists[gameType].push_back(record.Text());
  return SaveToFile();
}

}  // namespace scores
