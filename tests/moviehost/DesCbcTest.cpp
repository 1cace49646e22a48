/*
 * Tests DesCbcEncrypt and DesCbcDecrypt. Known answers show the block cipher equals standard DES
 * once blocks pass through ByteOrderMapping. Encryption always adds padding: the last block is
 * zero-filled and ends in a count byte of length % 8, and decryption returns that length. Bad
 * lengths and small destinations are refused before anything is written. The remaining tests cover
 * decryption in place and chaining that carries a change into every later block.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Des.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads two hex digits per byte; a trailing odd digit is ignored.
Bytes Hex(const char* text) {
  Bytes bytes;
  for (; text[0] && text[1]; text += 2)
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(text, 2), nullptr, 16)));
  return bytes;
}

constexpr DesKey ZeroKey{};
constexpr DesKey Key = {0x3e, 0x71, 0xc5, 0x8f, 0x06, 0xd9, 0x4b, 0x27};

// The destination gets 8 spare bytes because padding adds up to one block, a whole one when the
// length is a multiple of 8. A refused call leaves the result empty.
Bytes Encrypt(const Bytes& plain, const DesKey& key = Key) {
  Bytes out(plain.size() + 8);
  const auto length = DesCbcEncrypt(plain.data(), static_cast<int>(plain.size()), out.data(),
                                    static_cast<int>(out.size()), key);
  out.resize(length.value_or(0));
  return out;
}

// The deciphered blocks in full, and the length that the last one claims.
std::pair<Bytes, std::optional<int>> Decrypt(const Bytes& cipher, const DesKey& key = Key) {
  // The destination is as long as the input, so padding zeros and the count byte come back along
  // with the message.
  Bytes out(cipher.size());
  const auto length = DesCbcDecrypt(cipher.data(), static_cast<int>(cipher.size()), out.data(),
                                    static_cast<int>(out.size()), key);
  return {out, length};
}

// Our block cipher is standard DES behind one fixed bit permutation M on both
// sides: M = IP^-1, then the bytes of each half reversed, then IP.
Bytes Permute(const Bytes& block, const int* table) {
  // table[i] is the 1-based number of the input bit that becomes output bit i, counting from the
  // top bit of byte 0. For example, an entry of 9 at i = 0 copies the top bit of byte 1 into the
  // top bit of byte 0. The block must hold 8 bytes.
  Bytes out(8, 0);
  for (int i = 0; i < 64; ++i) {
    const int from = table[i] - 1;
    if (block[from / 8] & (0x80 >> from % 8)) out[i / 8] |= 0x80 >> i % 8;
  }
  return out;
}

Bytes ByteOrderMapping(const Bytes& block) {
  static const int ip[64] = {58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
                             62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
                             57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
                             61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
  int inverse[64];
  // Inverts the table: output bit i came from input bit ip[i]-1, so that input position maps back
  // to i.
  for (int i = 0; i < 64; ++i) inverse[ip[i] - 1] = i + 1;
  Bytes permuted = Permute(block, ip);
  // Reverses the four bytes within each 32-bit half of the permuted block.
  std::reverse(permuted.begin(), permuted.begin() + 4);
  std::reverse(permuted.begin() + 4, permuted.end());
  return Permute(permuted, inverse);
}

struct KnownAnswer {
  DesKey key;
  const char* plain;
  const char* standardCipher;
};

class DesKnownAnswerTest : public testing::TestWithParam<KnownAnswer> {};

// Applied twice, the mapping cancels, because the two byte reversals undo each other between the
// permutations. So one function carries the plain block into this cipher's bit order and the
// cipher block back out.
TEST_P(DesKnownAnswerTest, MatchesStandardDesThroughTheByteOrderMapping) {
  const KnownAnswer& c = GetParam();
  // The first CBC block under a zero initial vector is the block cipher itself.
  Bytes cipher = Encrypt(ByteOrderMapping(Hex(c.plain)), c.key);
  // Keeps the first block and drops the padding block that Encrypt appends.
  cipher.resize(8);
  EXPECT_EQ(ByteOrderMapping(cipher), Hex(c.standardCipher));
}

// Standard DES key, plaintext and ciphertext triples, written as raw bytes and hex.
INSTANTIATE_TEST_SUITE_P(Vectors, DesKnownAnswerTest,
                         testing::Values(KnownAnswer{{0x13, 0x34, 0x57, 0x79, 0x9B, 0xBC, 0xDF, 0xF1},
                                                     "0123456789ABCDEF",
                                                     "85E813540F0AB405"},
                                         KnownAnswer{ZeroKey, "0000000000000000", "8CA64DE9C1B123A7"},
                                         KnownAnswer{{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF},
                                                     "4E6F772069732074",
                                                     "3FA40E8A984D4815"}));

// Zero data and a count byte of 0 fill the padding block; deciphering it gives 8 zero bytes and a
// claimed length of 0.
TEST(DesCbc, ZeroKeyVector) {
  // An empty message is the single padding block of zeros.
  EXPECT_EQ(Encrypt({}, ZeroKey), Hex("329A716B434EC8DA"));
  const auto [plain, length] = Decrypt(Hex("329A716B434EC8DA"), ZeroKey);
  EXPECT_EQ(plain, Bytes(8, 0));
  EXPECT_EQ(length, 0);
}

class DesPaddingTest : public testing::TestWithParam<std::pair<int, int>> {};

// Message bytes are 0xF0 + i, so none is zero and they stand apart from the padding. The cipher
// length is n rounded up past the next multiple of 8, so 43 gives 48 and 8 gives 16. The count
// byte is n % 8, here 3 for 43.
TEST_P(DesPaddingTest, LengthsAndRoundTrip) {
  const auto [n, enciphered] = GetParam();
  Bytes message(n);
  for (int i = 0; i < n; ++i) message[i] = static_cast<std::uint8_t>(0xF0 + i);
  const Bytes cipher = Encrypt(message);
  ASSERT_EQ(static_cast<int>(cipher.size()), enciphered);
  const auto [plain, length] = Decrypt(cipher);
  ASSERT_EQ(length, n);
  EXPECT_TRUE(std::equal(message.begin(), message.end(), plain.begin()));
  // The rest of the last block is zeros up to its count byte.
  EXPECT_TRUE(std::all_of(plain.begin() + n, plain.end() - 1, [](std::uint8_t b) { return b == 0; }));
  EXPECT_EQ(plain.back(), n % 8);
}

INSTANTIATE_TEST_SUITE_P(Lengths, DesPaddingTest,
                         testing::Values(std::pair{0, 8}, std::pair{1, 8}, std::pair{7, 8}, std::pair{8, 16},
                                         std::pair{9, 16}, std::pair{16, 24}, std::pair{43, 48}));

// A 9-byte message needs 16 bytes of destination, so 15 is refused, and decryption into 7 bytes
// cannot hold one block. Negative lengths are refused too. The 0xCC fill must survive, so all
// checks come before any write.
TEST(DesCbc, RejectsNegativeLengthAndSmallDestination) {
  const Bytes message(9, 0x55);
  Bytes out(16, 0xCC);
  EXPECT_EQ(DesCbcEncrypt(message.data(), -1, out.data(), 16, Key), std::nullopt);
  EXPECT_EQ(DesCbcEncrypt(message.data(), 9, out.data(), 15, Key), std::nullopt);
  EXPECT_EQ(DesCbcDecrypt(message.data(), -8, out.data(), 16, Key), std::nullopt);
  EXPECT_EQ(DesCbcDecrypt(message.data(), 9, out.data(), 7, Key), std::nullopt);
  EXPECT_EQ(out, Bytes(16, 0xCC));
}

// Seven bytes hold no whole block. Five bytes appended after the one cipher block do not form a
// block either, so they are ignored and the length stays 5.
TEST(DesCbc, DecipheringNeedsAWholeBlockAndIgnoresTrailingBytes) {
  EXPECT_EQ(Decrypt(Bytes(7, 0x11)).second, std::nullopt);
  Bytes cipher = Encrypt(Hex("0102030405"));
  cipher.insert(cipher.end(), {9, 9, 9, 9, 9});
  EXPECT_EQ(Decrypt(cipher).second, 5);
}

// Source and destination share one buffer. Each block's plain text overwrites cipher bytes that
// the CBC step for the next block uses, yet the message must come back whole with length 10.
TEST(DesCbc, DeciphersInPlace) {
  const Bytes message = Hex("00112233445566778899");
  Bytes buffer = Encrypt(message);
  const int n = static_cast<int>(buffer.size());
  ASSERT_EQ(DesCbcDecrypt(buffer.data(), n, buffer.data(), n, Key), 10);
  EXPECT_TRUE(std::equal(message.begin(), message.end(), buffer.begin()));
}

// 24 bytes encipher to four blocks including padding; one flipped bit in the first byte must
// change all four.
TEST(DesCbc, ChainingSpreadsAChangeToEveryLaterBlock) {
  Bytes message(24, 0x42);
  const Bytes a = Encrypt(message);
  message[0] ^= 1;
  const Bytes b = Encrypt(message);
  for (std::size_t block = 0; block < a.size(); block += 8)
    EXPECT_FALSE(std::equal(a.begin() + block, a.begin() + block + 8, b.begin() + block)) << block;
}

}  // namespace
