#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

// Ways a saved-game file of ClassicSample can be damaged so that it is no saved game.
using Bytes = std::vector<std::uint8_t>;

inline void PutInt(Bytes& bytes, std::size_t at, std::int32_t value) {
  for (std::size_t i = 0; i < 4; ++i)
    bytes[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
}

struct BadCase {
  const char* name;
  std::function<void(Bytes&)> damage;
};
inline void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

// Room for counts that ask for more bytes than the sample holds, so that only
// the count itself is at fault.
inline void Pad(Bytes& bytes) { bytes.resize(bytes.size() + 100, 0); }

inline std::vector<BadCase> DamagedSavedGames() {
  return {BadCase{"Empty", [](Bytes& b) { b.clear(); }},
          BadCase{"TruncatedInVersion", [](Bytes& b) { b.resize(3); }},
          BadCase{"TruncatedInHeader", [](Bytes& b) { b.resize(60); }},
          BadCase{"HeaderOneByteShort", [](Bytes& b) { b.resize(100); }},
          BadCase{"HeaderOnly", [](Bytes& b) { b.resize(101); }},
          BadCase{"TruncatedInOffsets", [](Bytes& b) { b.resize(105); }},
          BadCase{"GridOneByteShort", [](Bytes& b) { b.pop_back(); }},
          BadCase{"VersionFlipped", [](Bytes& b) { b[0] ^= 1; }},
          BadCase{"VersionHighByte", [](Bytes& b) { b[3] = 0x80; }},
          BadCase{"RemovedHeaderByte", [](Bytes& b) { b.erase(b.begin() + 8); }},
          BadCase{"RemovedGridByte", [](Bytes& b) { b.erase(b.begin() + 150); }},
          BadCase{"ColumnsOverMaximum",
                  [](Bytes& b) {
                    PutInt(b, 16, 26);
                    Pad(b);
                  }},
          BadCase{"NoRows", [](Bytes& b) { PutInt(b, 20, 0); }},
          BadCase{"NegativeColumns", [](Bytes& b) { PutInt(b, 16, -10); }},
          BadCase{"HugeColumnsAndRows",
                  [](Bytes& b) {
                    PutInt(b, 16, INT_MAX);
                    PutInt(b, 20, INT_MAX);
                  }},
          BadCase{"GridOfTheSmallSize",
                  [](Bytes& b) {
                    PutInt(b, 12, 0);
                    Pad(b);
                  }},
          BadCase{"GridOfAnotherGeometry",
                  [](Bytes& b) {
                    PutInt(b, 8, 4);
                    Pad(b);
                  }},
          BadCase{"CellsPerPieceEleven",
                  [](Bytes& b) {
                    PutInt(b, 57, 11);
                    Pad(b);
                  }},
          BadCase{"CellsPerPieceMinusOne", [](Bytes& b) { PutInt(b, 57, -1); }},
          BadCase{"CellsPerPieceMakesTheLengthNegative", [](Bytes& b) { PutInt(b, 57, -1000); }},
          BadCase{"CellsPerPieceHuge",
                  [](Bytes& b) {
                    PutInt(b, 57, INT_MAX);
                    Pad(b);
                  }},
          BadCase{"CellsPerPieceMinimum", [](Bytes& b) { PutInt(b, 57, INT_MIN); }}};
}
