#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// A text constant kept scrambled in the program file: every byte XOR one key
// byte. Callers reveal it into a buffer of their own just before each use.
class CryptoStr {
 public:
  constexpr CryptoStr() = default;
  constexpr CryptoStr(std::string_view scrambled, std::uint8_t key) : bytes_(scrambled), key_(key) {}

  // Writes at most cap - 1 revealed bytes and a NUL into buf and returns how
  // many it revealed; a cap of 0 or below writes nothing and returns 0.
  int Reveal(char* buf, int cap) const;

  std::string_view Scrambled() const { return bytes_; }

 private:
  std::string_view bytes_;
  std::uint8_t key_ = 0;
};

// The scrambled bytes of a plain text, computed by the compiler, so that only
// these bytes reach the program file. Give it static storage and hand out
// Text().
template <std::size_t N>
struct ScrambledText {
  consteval ScrambledText(const char (&plain)[N], std::uint8_t key) : key(key) {
    for (std::size_t i = 0; i + 1 < N; ++i) bytes[i] = static_cast<char>(plain[i] ^ key);
  }
  constexpr CryptoStr Text() const { return CryptoStr({bytes.data(), N - 1}, key); }

  std::array<char, N - 1> bytes{};
  std::uint8_t key;
};

// Zolm's constants: the names of the movie variables that the save file holds,
// in the order of its records, and the path of the movie's main timeline.
extern const std::array<CryptoStr, 11> SavedVariableNames;
extern const CryptoStr LabelCallTarget;
