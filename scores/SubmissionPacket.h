#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// A tournament result on its way to the tournament server: seven 32-bit
// fields, least significant byte first, XORed with a fixed mask and written
// as 84 decimal digits in the query parameter "res" of the publishing script.
namespace scores {

inline constexpr std::size_t PacketSize = 28;
using PacketBytes = std::array<std::uint8_t, PacketSize>;

// The player's tournament identity and the values the server verifies with.
struct PacketKeys {
  std::int32_t PlayerNumber;
  std::int32_t PlayerKind;
  std::uint32_t CheckConstant;
  PacketBytes PacketMask;
};

// The keys of the build settings.
const PacketKeys& BuiltInPacketKeys();

struct SubmissionPacket {
  std::int32_t PlayerNumber = 0;
  std::int32_t GameType = 0;
  std::int32_t Score = 0;
  // Seconds since 1989-12-08 00:00, local time, see PacketTime.
  std::int32_t Time = 0;
  std::int32_t PlayerKind = 0;
  std::uint32_t CheckValue = 0;
  std::uint32_t CheckConstant = 0;

  PacketBytes Bytes() const;
};

// floor((dateTime - 32850) * 24 * 60 * 60), rounded to single precision, as a signed
// 32-bit value; dates beyond its range give its nearest end.
std::int32_t PacketTime(double dateTime);

// CRC-32 over bytes 0 to 19 of the packet followed by its check constant.
std::uint32_t PacketCheckValue(const SubmissionPacket& packet);

// The packet of a record with its check value, or none when the record's score is 0.
std::optional<SubmissionPacket> MakeSubmissionPacket(const std::string& record,
                                                     const PacketKeys& keys);

// Each byte XORed with its mask byte, as three digits: always 84 characters.
std::string EncodePacket(const SubmissionPacket& packet, const PacketBytes& mask);

// publishUrl (the publishing script's address up to "?res=") followed by the
// record's coded packet under the built-in keys, or an empty text when the
// record's score is 0.
std::string PublishAddress(const std::string& record, const std::string& publishUrl);

}  // namespace scores
