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

// The sample's grid byte of cell (x, y): 10 x 20 cells, column by column.
inline std::uint8_t& SampleCell(Bytes& bytes, int x, int y) { return bytes[101 + 2 * 4 + x * 20 + y]; }

// Fills row y of the sample's grid.
inline void FillSampleRow(Bytes& bytes, int y) {
  for (int x = 0; x < 10; ++x) SampleCell(bytes, x, y) = 1;
}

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
          BadCase{"CellsPerPieceMinimum", [](Bytes& b) { PutInt(b, 57, INT_MIN); }},
          // Landings clear full rows, and a cell in the top row ends the game.
          BadCase{"FullBottomRow", [](Bytes& b) { FillSampleRow(b, 19); }},
          BadCase{"CellInTheTopRow", [](Bytes& b) { SampleCell(b, 3, 0) = 1; }},
          BadCase{"FullTopRow", [](Bytes& b) { FillSampleRow(b, 0); }},
          BadCase{"FullRowOfAnyNonZeroBytes",
                  [](Bytes& b) {
                    for (int x = 0; x < 10; ++x) SampleCell(b, x, 10) = static_cast<std::uint8_t>(x + 1) * 25;
                  }},
          BadCase{"EveryCellFull",
                  [](Bytes& b) {
                    for (int y = 0; y < 20; ++y) FillSampleRow(b, y);
                  }}};
}
