// Zolm's save-file reader. The input is taken as the plain text behind the
// checksum, so that the fuzzer reaches the record parser rather than stopping
// at the CRC: whatever it accepts must write back to the same plain records.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Crc32.h"
#include "Des.h"
#include "SaveFile.h"

namespace {
constexpr DesKey FuzzKey{0x13, 0x57, 0x9b, 0xdf, 0x02, 0x46, 0x8a, 0xce};

std::vector<std::uint8_t> Encipher(const std::uint8_t* payload, int size) {
  std::vector<std::uint8_t> plain(4 + size);
  const std::uint32_t crc = Crc32Buffer(payload, size);
  for (int i = 0; i < 4; ++i) plain[i] = static_cast<std::uint8_t>(crc >> (8 * i));
  std::copy(payload, payload + size, plain.begin() + 4);
  std::vector<std::uint8_t> file(plain.size() + 8);
  const auto length = DesCbcEncrypt(plain.data(), static_cast<int>(plain.size()), file.data(),
                                    static_cast<int>(file.size()), FuzzKey);
  if (!length) std::abort();
  file.resize(*length);
  return file;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > MaxSaveFileSize / 2) return 0;
  const auto values = DecodeSaveFile(Encipher(data, static_cast<int>(size)), FuzzKey);
  if (!values) return 0;
  const auto again = DecodeSaveFile(EncodeSaveFile(*values, FuzzKey), FuzzKey);
  if (!again || *again != *values) std::abort();
  return 0;
}
