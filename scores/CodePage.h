#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Player names and info texts are kept in the Windows-1252 code page, one byte
// per character, as the score file has always stored them; they cross to and
// from Qt as UTF-8.
namespace scores {

// Characters without a Windows-1252 byte become '?'; malformed UTF-8 reads as U+FFFD, so '?'.
std::string ToCodePage(std::string_view utf8);
std::string FromCodePage(std::string_view codePage);

// A typed text as the code page spells it, in UTF-8: each character the code
// page lacks is written as its base letter where the code page holds that
// (ś as s, Ł as L, ı as i); nullopt when some character has neither.
std::optional<std::string> SpelledInCodePage(std::string_view utf8);

// Lower case of one Windows-1252 byte: A-Z, the accented capitals of
// 0xC0-0xDE except 0xD7, and 0x8A, 0x8C, 0x8E, 0x9F.
std::uint8_t LowerCodePage(std::uint8_t c);

}  // namespace scores
