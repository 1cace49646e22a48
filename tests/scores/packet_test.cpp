/*
 * Checks how a score record becomes a submission packet: its fields, CheckValue, byte layout,
 * masked digit encoding, the PacketTime conversion and the publish address. Records come from
 * MakeRecord and keys from TestKeys, so every expected value is fixed for those inputs. A score of
 * zero, or a text too short to be a record, yields no packet and an empty address.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ScoreTestSupport.h"
#include "SubmissionPacket.h"

namespace scores {
namespace {
using test::FromHex;
using test::MakeRecord;
using test::May12At2105;

// The first three key fields get arbitrary fixed values. Each mask byte is i*37+11 cut to eight
// bits; for example, byte 7 is 270 mod 256 = 14.
PacketKeys TestKeys() {
  PacketKeys keys{123456, 2, 0x12345678u, {}};
  for (std::size_t i = 0; i < PacketSize; ++i) keys.PacketMask[i] = static_cast<std::uint8_t>(i * 37 + 11);
  return keys;
}

TEST(SubmissionPacketCoding, KnownRecordGivesKnownBytesAndDigits) {
  const auto packet = MakeSubmissionPacket(MakeRecord(2, 300, 4, May12At2105, "Anna"), TestKeys());
  ASSERT_TRUE(packet);
  EXPECT_EQ(packet->Time, 360623104);
  EXPECT_EQ(packet->CheckValue, 0x09C85B22u);
  const PacketBytes bytes = packet->Bytes();
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
            FromHex("40e20100040000002c01000000ac7e1502000000225bc80978563412"));
  // Each of the 28 packet bytes becomes three decimal digits after masking, which gives the 84
  // digits checked for the address below.
  EXPECT_EQ(EncodePacket(*packet, TestKeys().PacketMask),
            "075210084122155196233014031089125162199064111035089128165202205079241087251254249224");
}

// A negative player number, score and game type, and a date before day 32850, are all stored in
// two's complement, and the stored CheckValue still matches a fresh recomputation.
TEST(SubmissionPacketCoding, NegativeFieldsKeepTheirSign) {
  PacketKeys keys = TestKeys();
  keys.PlayerNumber = -2;
  const auto packet = MakeSubmissionPacket(MakeRecord(2, -7, -1, 32849.0, ""), keys);
  ASSERT_TRUE(packet);
  const PacketBytes bytes = packet->Bytes();
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 16),
            FromHex("feffffff" "ffffffff" "f9ffffff" "80aefeff"));
  EXPECT_EQ(PacketCheckValue(*packet), packet->CheckValue);
}

TEST(SubmissionPacketCoding, ScoreZeroHasNoPacket) {
  EXPECT_FALSE(MakeSubmissionPacket(MakeRecord(2, 0, 0, May12At2105, "a"), TestKeys()));
  EXPECT_FALSE(MakeSubmissionPacket("short", TestKeys()));
  EXPECT_EQ(PublishAddress(MakeRecord(2, 0, 0, May12At2105, "a"), "https://t.test/?res="), "");
}

struct TimeCase {
  double date;
  std::int32_t time;
};

class PacketTimeTest : public testing::TestWithParam<TimeCase> {};

// Day 32850 counts as time zero, and results are clamped to the int32 range. Low bits are dropped,
// so half a second past day 32850 still gives 0 and the listed results are multiples of 32 or 64.
TEST_P(PacketTimeTest, CountsCoarseSecondsSinceTheEpoch) {
  EXPECT_EQ(PacketTime(GetParam().date), GetParam().time);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, PacketTimeTest,
    testing::Values(TimeCase{32850.0, 0}, TimeCase{32850.5, 43200}, TimeCase{32849.0, -86400},
                    TimeCase{32850.0 + 1.0 / 86400 / 2, 0},
                    TimeCase{May12At2105, 360623104},          // a multiple of 32
                    TimeCase{45000.3 + 5.0 / 86400, 1049785920},  // 2023: a multiple of 64
                    // 1998-07-24 00:58:24: the hours, minutes and seconds are
                    // multiplied in turn, which here rounds one second lower.
                    TimeCase{36000.0 + 3504000 / 86400000.0, 272163488},
                    TimeCase{1e6, std::numeric_limits<std::int32_t>::max()},
                    TimeCase{-1e6, std::numeric_limits<std::int32_t>::min()},
                    TimeCase{1e300, std::numeric_limits<std::int32_t>::max()}));

// The address is the given URL unchanged, followed by digits only.
TEST(PublishAddressTest, IsThePublishUrlFollowedBy84Digits) {
  const std::string url = "https://tournament.test/cgi-bin/morvane.pl?res=";
  const std::string address = PublishAddress(MakeRecord(2, 300, 4, May12At2105, "Anna"), url);
  ASSERT_EQ(address.rfind(url, 0), 0u);
  const std::string digits = address.substr(url.size());
  EXPECT_EQ(digits.size(), 84u);
  EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos);
}

}  // namespace
}  // namespace scores
