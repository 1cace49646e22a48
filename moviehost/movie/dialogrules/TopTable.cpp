/*
 * Holds the 30 entries in one flat array, ten per level, and keeps each level's block highest
 * first by inserting with a shift. It packs the table to a name|score| string, restores it from
 * one, and formats titles and scores for the rows. Every level argument is clamped to 1..3.
 */
#include "TopTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "PlayerNames.h"

namespace zolm {
namespace {

// Level 2 gives index 10; level 0 clamps to level 1 and level 7 to level 3.
int FirstEntry(int level) { return (std::clamp(level, 1, TTopTable::Levels) - 1) * TTopTable::PerLevel; }

std::int64_t ScoreValue(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text with trailing characters, non-numbers, infinities and NaN reads as 0; "-5" clamps to 0
  // and "3.9" truncates to 3.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return 0;
  return static_cast<std::int64_t>(std::clamp(std::trunc(value), 0.0, static_cast<double>(MaxTotal)));
}

}  // namespace

const TTopEntry& TTopTable::Entry(int level, int place) const {
  return Entries[FirstEntry(level) + std::clamp(place, 0, PerLevel - 1)];
}

bool TTopTable::TopAdd(int level, const std::string& name, std::int64_t score) {
  const auto block = Entries.begin() + FirstEntry(level);
  const auto place =
      std::find_if(block, block + PerLevel, [score](const TTopEntry& entry) { return entry.Score <= score; });
  if (place == block + PerLevel) return false;
  // Shifts the entries from place onward down by one, overwriting the tenth; when place is the
  // tenth, nothing moves.
  std::move_backward(place, block + PerLevel - 1, block + PerLevel);
  *place = {name, score};
  return true;
}

std::string TTopTable::MakeT() const {
  std::string vTS;
  for (const TTopEntry& entry : Entries) vTS += entry.Name + '|' + std::to_string(entry.Score) + '|';
  return vTS;
}

void TTopTable::GetT(std::string_view vTS) {
  for (TTopEntry& entry : Entries) {
    const std::size_t nameEnd = vTS.find('|');
    // An incomplete entry ends reading, and the entries read before it keep their new values.
    if (nameEnd == std::string_view::npos) return;
    const std::size_t scoreEnd = vTS.find('|', nameEnd + 1);
    if (scoreEnd == std::string_view::npos) return;
    entry = {CleanName(vTS.substr(0, nameEnd)), ScoreValue(vTS.substr(nameEnd + 1, scoreEnd - nameEnd - 1))};
    vTS.remove_prefix(scoreEnd + 1);
  }
}

bool OpensNameDialog(const TTopTable& top, int level, std::int64_t total) {
  // The comparison is strict, so with an empty tenth place (score 0) any positive total qualifies.
  return total > 0 && total > top.Entry(level, TTopTable::PerLevel - 1).Score;
}

std::string TopTitle(int level) {
  static constexpr std::array<std::string_view, TTopTable::Levels> Names = {"NOVICE", "EXPERT", "MASTER"};
  return "Top 10 (" + std::string(Names[std::clamp(level, 1, TTopTable::Levels) - 1]) + ")";
}

std::string TopScoreText(std::int64_t score) { return score == 0 ? std::string() : std::to_string(score); }

}  // namespace zolm
