#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace scores {

// Code c sorts by key c / 2, ascending when c is even and descending when odd:
// 0-1 game type, 2-3 status, 4-5 score, 6-7 date, 8-9 name. A code above 9
// compares like 4.
using TSortMode = std::uint8_t;

// The codes CompareRecords applies in turn; empty at start, set by the score window.
extern std::vector<TSortMode> SortOrder;

// True when record a goes before record b under SortOrder. Entries shorter
// than 32 bytes compare as the blank record; records equal under every code,
// or any two records under an empty order, compare false.
bool CompareRecords(const std::string& a, const std::string& b);

// k0, k1, k2, ..., kn-1 becomes k0, k2, ..., kn-1, k1; fewer than three codes stay.
void RotateSecondaryKeys();

}  // namespace scores
