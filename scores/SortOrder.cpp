/*
 * Sorts score records by a list of key codes. CompareRecords walks SortOrder, turns each code into
 * a key and a direction, and decides at the first key on which the two records differ. Names are
 * lowered byte by byte through the code page and compared as unsigned bytes. RotateSecondaryKeys
 * reorders the tie breakers in place.
 */
#include "SortOrder.h"

#include <algorithm>
#include <compare>

#include "CodePage.h"
#include "ScoreRecord.h"

namespace scores {

std::vector<TSortMode> SortOrder;

namespace {
std::string LowerName(const std::string& record) {
  std::string name = RecordName(record);
  for (char& c : name) c = static_cast<char>(LowerCodePage(static_cast<std::uint8_t>(c)));
  return name;
}

std::partial_ordering CompareKey(int key, const ScoreRecord& a, const ScoreRecord& b) {
  switch (key) {
    case 0:
      return a.GameType() <=> b.GameType();
    case 1:
      return a.Status() <=> b.Status();
    case 3:
      return RecordDate(a.Text()) <=> RecordDate(b.Text());
    case 4: {
      const std::string na = LowerName(a.Text());
      const std::string nb = LowerName(b.Text());
      return std::lexicographical_compare_three_way(
          na.begin(), na.end(), nb.begin(), nb.end(), [](char x, char y) {
            return static_cast<std::uint8_t>(x) <=> static_cast<std::uint8_t>(y);
          });
    }
    default:
      // Key 2, and any key not matched above, compares by score.
      return a.Score() <=> b.Score();
  }
}
}  // namespace

bool CompareRecords(const std::string& a, const std::string& b) {
  const ScoreRecord ra(a);
  const ScoreRecord rb(b);
  for (const TSortMode code : SortOrder) {
    // Codes above 9 act as 4, score ascending. Example: code 7 gives key 3, the date, and because
    // 7 is odd the record with the later date comes first.
    const TSortMode effective = code > 9 ? 4 : code;
    const auto order = CompareKey(effective / 2, ra, rb);
    if (order != 0) return effective % 2 == 0 ? order < 0 : order > 0;
  }
  return false;
}

void RotateSecondaryKeys() {
  if (SortOrder.size() < 3) return;
  // Example: {3, 5, 7, 8} becomes {3, 7, 8, 5}.
  std::rotate(SortOrder.begin() + 1, SortOrder.begin() + 2, SortOrder.end());
}

}  // namespace scores
