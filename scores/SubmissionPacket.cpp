/*
 * Builds the tournament packet of a score record and turns it into the publishing address.
 * MakeSubmissionPacket fills the fields from the record and the keys, and PacketCheckValue takes a
 * CRC-32 over the serialised bytes. EncodePacket then XORs each byte with its mask byte and writes
 * it as three decimal digits. PublishAddress chains these steps under the built-in keys, and Bytes
 * writes the seven fields little-endian at 4-byte offsets.
 */
#include "SubmissionPacket.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "Crc32.h"
#include "PacketSettings.h"
#include "ScoreRecord.h"

namespace scores {
namespace {
// 1989-12-08 in days since 1899-12-30.
constexpr double PacketEpoch = 32850;
// The CRC covers the 20 bytes before the check value, then the constant at offset 24, and leaves
// out the check value's own bytes 20 to 23. Computing it while CheckValue is still 0 therefore
// gives the same result as computing it afterwards.
constexpr std::size_t CheckedSize = 20;
constexpr std::size_t CheckConstantOffset = 24;

void Put(PacketBytes& bytes, std::size_t offset, std::uint32_t value) {
  qToLittleEndian<quint32>(value, bytes.data() + offset);
}
}  // namespace

// Built on the first call from the build settings, then shared by every later call.
const PacketKeys& BuiltInPacketKeys() {
  static const PacketKeys keys{build::PlayerNumber, build::PlayerKind, build::PacketCheckConstant,
                               build::PacketMask};
  return keys;
}

PacketBytes SubmissionPacket::Bytes() const {
  PacketBytes bytes{};
  Put(bytes, 0, static_cast<std::uint32_t>(PlayerNumber));
  Put(bytes, 4, static_cast<std::uint32_t>(GameType));
  Put(bytes, 8, static_cast<std::uint32_t>(Score));
  Put(bytes, 12, static_cast<std::uint32_t>(Time));
  Put(bytes, 16, static_cast<std::uint32_t>(PlayerKind));
  Put(bytes, 20, CheckValue);
  Put(bytes, CheckConstantOffset, CheckConstant);
  return bytes;
}

std::int32_t PacketTime(double dateTime) {
  constexpr double Limit = 2147483648.0;
  // The factors in turn, each product rounded to double: a single product with
  // 86400 floors one second apart for some dates.
  const double seconds = std::floor((dateTime - PacketEpoch) * 24 * 60 * 60);
  // The negated test also sends a NaN to the maximum.
  if (!(seconds < Limit)) return std::numeric_limits<std::int32_t>::max();
  if (seconds < -Limit) return std::numeric_limits<std::int32_t>::min();
  // A float keeps 24 significant bits, so large times are rounded; between 2^28 and 2^29 seconds
  // the step is 32 seconds. A value such as 2147483600 rounds up to 2^31, which the next line
  // turns into the maximum.
  const float coarse = static_cast<float>(seconds);
  if (coarse >= static_cast<float>(Limit)) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(coarse);
}

std::uint32_t PacketCheckValue(const SubmissionPacket& packet) {
  const PacketBytes bytes = packet.Bytes();
  std::array<std::uint8_t, CheckedSize + 4> checked{};
  std::copy_n(bytes.begin(), CheckedSize, checked.begin());
  std::copy_n(bytes.begin() + CheckConstantOffset, 4, checked.begin() + CheckedSize);
  return Crc32Buffer(checked.data(), static_cast<int>(checked.size()));
}

std::optional<SubmissionPacket> MakeSubmissionPacket(const std::string& record,
                                                     const PacketKeys& keys) {
  const ScoreRecord r(record);
  // A zero score gives no packet, so PublishAddress returns an empty text for it.
  if (r.Score() == 0) return std::nullopt;
  SubmissionPacket packet;
  packet.PlayerNumber = keys.PlayerNumber;
  packet.GameType = r.GameType();
  packet.Score = r.Score();
  packet.Time = PacketTime(RecordDate(r.Text()));
  packet.PlayerKind = keys.PlayerKind;
  packet.CheckConstant = keys.CheckConstant;
  // Set last, after every other field it depends on.
  packet.CheckValue = PacketCheckValue(packet);
  return packet;
}

std::string EncodePacket(const SubmissionPacket& packet, const PacketBytes& mask) {
  const PacketBytes bytes = packet.Bytes();
  std::string digits;
  for (std::size_t i = 0; i < PacketSize; ++i) {
    char group[4];
    // The XOR of two bytes is at most 255, so three digits and the terminator fill the 4-byte
    // group. Example: byte 7 with mask byte 12 gives 11, written "011".
    std::snprintf(group, sizeof group, "%03u", unsigned{bytes[i]} ^ mask[i]);
    digits += group;
  }
  return digits;
}

std::string PublishAddress(const std::string& record, const std::string& publishUrl) {
  const auto& keys = BuiltInPacketKeys();
  const auto packet = MakeSubmissionPacket(record, keys);
  return packet ? publishUrl + EncodePacket(*packet, keys.PacketMask) : std::string();
}

}  // namespace scores
