#include "CodePage.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace scores {
namespace {
// Unicode of the bytes 0x80 to 0x9F; the five unassigned ones map to the C1
// controls of the same value, as Windows converts them.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t Unicode(std::uint8_t c) {
  return c >= 0x80 && c <= 0x9F ? HighControls[c - 0x80] : char16_t{c};
}

std::optional<char> CodePageByte(char32_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
  const auto found = std::find(HighControls.begin(), HighControls.end(), u);
  if (found == HighControls.end()) return std::nullopt;
  return static_cast<char>(0x80 + (found - HighControls.begin()));
}

// Letters drawn with a stroke or without their dot, which Unicode gives no
// decomposition, and the letters a reader takes them for.
constexpr std::array<std::pair<char32_t, char>, 9> UndecomposedLetters = {{
    {U'\u0141', 'L'}, {U'\u0142', 'l'}, {U'\u0110', 'D'}, {U'\u0111', 'd'}, {U'\u0126', 'H'},
    {U'\u0127', 'h'}, {U'\u0166', 'T'}, {U'\u0167', 't'}, {U'\u0131', 'i'}}};

// The byte of the character, else of its base letter: its canonical
// decomposition without the combining marks, when one character is left.
std::optional<char> SpellingByte(char32_t u) {
  if (const auto byte = CodePageByte(u)) return byte;
  const auto letter = std::find_if(UndecomposedLetters.begin(), UndecomposedLetters.end(),
                                   [u](const auto& entry) { return entry.first == u; });
  if (letter != UndecomposedLetters.end()) return letter->second;
  QString base = QString::fromUcs4(&u, 1).normalized(QString::NormalizationForm_D);
  base.removeIf([](QChar c) { return c.isMark(); });
  const QList<uint> left = base.toUcs4();
  if (left.size() != 1) return std::nullopt;
  return CodePageByte(left.front());
}
}  // namespace

std::string ToCodePage(std::string_view utf8) {
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  std::string result;
  for (const char32_t u : text.toUcs4()) result += CodePageByte(u).value_or('?');
  return result;
}

std::optional<std::string> SpelledInCodePage(std::string_view utf8) {
  // Composed first, so that a letter typed as a base and a mark is one character.
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))
                           .normalized(QString::NormalizationForm_C);
  std::string spelled;
  for (const char32_t u : text.toUcs4()) {
    const auto byte = SpellingByte(u);
    if (!byte) return std::nullopt;
    spelled += *byte;
  }
  return FromCodePage(spelled);
}

std::string FromCodePage(std::string_view codePage) {
  QString text;
  text.reserve(static_cast<qsizetype>(codePage.size()));
  for (const char c : codePage) text += QChar(Unicode(static_cast<std::uint8_t>(c)));
  return text.toStdString();
}

std::uint8_t LowerCodePage(std::uint8_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  switch (c) {
    case 0x8A:  // S caron
    case 0x8C:  // OE
    case 0x8E:  // Z caron
      return c + 0x10;
    case 0x9F:  // Y diaeresis
      return 0xFF;
    default:
      return c;
  }
}

}  // namespace scores
