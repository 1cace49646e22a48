#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The ten best results of each of the three levels, highest first, saved
// packed as name "|" score "|" for each of the 30 entries in order.
namespace zolm {

struct TTopEntry {
  std::string Name;
  std::int64_t Score = 0;
};

// Highest total a game can reach: the largest score doubled by the bonus.
inline constexpr std::int64_t MaxTotal = 2 * std::int64_t{2147483647};

class TTopTable {
 public:
  static constexpr int Levels = 3;
  static constexpr int PerLevel = 10;

  // place 0 is the best; a level outside 1 to 3 reads as the nearest one.
  const TTopEntry& Entry(int level, int place) const;

  // Puts the result before the first entry of the level that does not score
  // above it; the tenth drops out. False when all ten score above it.
  bool TopAdd(int level, const std::string& name, std::int64_t score);

  std::string MakeT() const;
  // Takes the entries of a packing in order, each name cleaned and each score
  // read as a number from 0 to MaxTotal (anything else reads 0). An empty
  // packing keeps the table; one that ends early keeps the rest as it was.
  void GetT(std::string_view vTS);

 private:
  std::array<TTopEntry, Levels * PerLevel> Entries{};
};

// The name dialog opens only for a total above 0 and above the tenth score of the level.
bool OpensNameDialog(const TTopTable& top, int level, std::int64_t total);

// "Top 10 (NOVICE)", "Top 10 (EXPERT)" or "Top 10 (MASTER)".
std::string TopTitle(int level);
// A score as a row shows it: 0 shows nothing.
std::string TopScoreText(std::int64_t score);

}  // namespace zolm
