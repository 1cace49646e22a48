/*
 * Checks Crc32Buffer against the bzip2 CRC-32 values, including the empty input. A negative length
 * reads nothing and gives the empty input's result of zero.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "Crc32.h"

namespace {

struct CrcCase {
  std::string_view input;
  std::uint32_t expected;
};

class Crc32Test : public testing::TestWithParam<CrcCase> {};

TEST_P(Crc32Test, MatchesBzip2) {
  const auto& c = GetParam();
  EXPECT_EQ(Crc32Buffer(c.input.data(), static_cast<int>(c.input.size())), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Vectors, Crc32Test,
                         testing::Values(CrcCase{"123456789", 0xFC891918u}, CrcCase{"", 0u},
                                         CrcCase{"a", 0x19939B6Bu},
                                         CrcCase{"The quick brown fox jumps over the lazy dog",
                                                 0x459DEE61u}));

// The null pointer is never read, because the length is negative.
TEST(Crc32Edge, NegativeLengthReadsNothing) { EXPECT_EQ(Crc32Buffer(nullptr, -5), 0u); }

}  // namespace
