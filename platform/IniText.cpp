#include "IniText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view Blanks = " \t";
constexpr std::size_t NotFound = static_cast<std::size_t>(-1);

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(Blanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(Blanks) - first + 1);
}

char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(Trim(a), Trim(b), {}, FoldCase, FoldCase);
}

bool HasLineBreakOrNul(std::string_view s) { return s.find_first_of({"\r\n\0", 3}) != s.npos; }

// Names and values that could not change how the file splits into lines,
// sections and keys.
bool IsSafeSection(std::string_view section) {
  return !HasLineBreakOrNul(section) && section.find(']') == section.npos;
}

bool IsSafeKey(std::string_view key) {
  const auto name = Trim(key);
  return !HasLineBreakOrNul(key) && !name.empty() && name.front() != '[' && name.front() != ';' &&
         key.find('=') == key.npos;
}

// Decimal, or hexadecimal after "0x", either with an optional sign. Hexadecimal
// takes the whole 32 bits (0xFFFFFFFF is -1); anything longer reads as nothing.
std::optional<int> ParseInteger(std::string_view text) {
  auto s = Trim(text);
  const bool negative = !s.empty() && s.front() == '-';
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
  int base = 10;
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  std::uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), magnitude, base);
  if (s.empty() || error != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  const std::uint64_t limit = base == 16 ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
  if (magnitude > limit) return std::nullopt;
  const auto bits = static_cast<std::uint32_t>(magnitude);
  return static_cast<int>(negative ? 0u - bits : bits);
}

enum class LineKind { Other, Section, Key };

struct ParsedLine {
  LineKind Kind = LineKind::Other;
  std::string_view Name;
  std::string_view Value;
};

std::string_view WithoutLineEnd(std::string_view line) {
  if (line.ends_with('\n')) line.remove_suffix(1);
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

ParsedLine Parse(std::string_view line) {
  const auto text = Trim(WithoutLineEnd(line));
  if (text.empty() || text.front() == ';') return {};
  if (text.front() == '[') {
    const auto close = text.find(']');
    if (close == text.npos) return {};
    return {LineKind::Section, Trim(text.substr(1, close - 1)), {}};
  }
  const auto equals = text.find('=');
  if (equals == text.npos) return {};
  const auto name = Trim(text.substr(0, equals));
  if (name.empty()) return {};
  return {LineKind::Key, name, Trim(text.substr(equals + 1))};
}

}  // namespace

// The file as lines, each with its own line ending, so that lines nobody
// touches are written back byte for byte.
class TIniText::TLines {
 public:
  explicit TLines(std::string_view content) {
    std::string_view rest = content;
    while (!rest.empty()) {
      const auto end = std::min(rest.find('\n'), rest.size() - 1) + 1;
      Lines.emplace_back(rest.substr(0, end));
      rest.remove_prefix(end);
    }
    const auto firstBreak =
        std::ranges::find_if(Lines, [](const std::string& l) { return l.ends_with('\n'); });
    if (firstBreak != Lines.end() && firstBreak->ends_with("\r\n")) LineEnd = "\r\n";
  }

  std::size_t FindSection(std::string_view section, std::size_t from = 0) const {
    for (auto i = from; i < Lines.size(); ++i) {
      const auto line = Parse(Lines[i]);
      if (line.Kind == LineKind::Section && SameName(line.Name, section)) return i;
    }
    return NotFound;
  }

  // One past the section's last line: the next header or the end of the file.
  std::size_t SectionEnd(std::size_t header) const {
    auto i = header + 1;
    while (i < Lines.size() && Parse(Lines[i]).Kind != LineKind::Section) ++i;
    return i;
  }

  std::size_t FindKey(std::size_t header, std::string_view key) const {
    for (auto i = header + 1, end = SectionEnd(header); i < end; ++i) {
      const auto line = Parse(Lines[i]);
      if (line.Kind == LineKind::Key && SameName(line.Name, key)) return i;
    }
    return NotFound;
  }

  std::optional<std::string> Value(std::string_view section, std::string_view key) const {
    const auto header = FindSection(section);
    const auto found = header == NotFound ? NotFound : FindKey(header, key);
    if (found == NotFound) return std::nullopt;
    return std::string(Parse(Lines[found]).Value);
  }

  // The section's keys and values, in file order.
  std::vector<std::pair<std::string, std::string>> KeysOf(std::string_view section) const {
    std::vector<std::pair<std::string, std::string>> keys;
    const auto header = FindSection(section);
    if (header == NotFound) return keys;
    for (auto i = header + 1, end = SectionEnd(header); i < end; ++i) {
      const auto line = Parse(Lines[i]);
      if (line.Kind == LineKind::Key) keys.emplace_back(line.Name, line.Value);
    }
    return keys;
  }

  void Set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string keyLine = std::string(key) + "=" + std::string(value);
    const auto header = FindSection(section);
    if (header == NotFound) {
      Append(Lines.size(), std::string("[").append(section).append("]"));
      Append(Lines.size(), keyLine);
      return;
    }
    // An existing key changes only its value: it keeps the spelling of its
    // first write, whatever the case of later ones.
    if (const auto found = FindKey(header, key); found != NotFound) {
      const auto& old = Lines[found];
      Lines[found] = std::string(Parse(old).Name) + "=" + std::string(value) +
                     old.substr(WithoutLineEnd(old).size());
      return;
    }
    auto after = header;
    for (auto i = header + 1, end = SectionEnd(header); i < end; ++i)
      if (Parse(Lines[i]).Kind == LineKind::Key) after = i;
    Append(after + 1, keyLine);
  }

  // Removes every section of that name, so that none is left to show through.
  bool EraseSection(std::string_view section) {
    bool erased = false;
    for (auto header = FindSection(section); header != NotFound;
         header = FindSection(section, header)) {
      Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(header),
                  Lines.begin() + static_cast<std::ptrdiff_t>(SectionEnd(header)));
      erased = true;
    }
    return erased;
  }

  void ReplaceSection(std::string_view section, const std::vector<std::string>& keys) {
    auto at = std::min(FindSection(section), Lines.size());
    EraseSection(section);
    if (keys.empty()) return;
    Append(at++, std::string("[").append(section).append("]"));
    std::vector<std::string_view> written;
    for (const auto& key : keys) {
      if (std::ranges::any_of(written, [&](std::string_view w) { return SameName(w, key); }))
        continue;
      written.push_back(key);
      Append(at++, key + "=");
    }
  }

  bool DeleteKey(std::string_view section, std::string_view key) {
    const auto header = FindSection(section);
    const auto found = header == NotFound ? NotFound : FindKey(header, key);
    if (found == NotFound) return false;
    Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(found));
    return true;
  }

  std::string Content() const {
    std::string content;
    for (const auto& line : Lines) content += line;
    return content;
  }

 private:
  // Inserts a line before `at`; the line before it gets the line end it may
  // lack (completing a CR left at the end of the file, so its value stays).
  void Append(std::size_t at, const std::string& text) {
    if (at > 0 && !Lines[at - 1].ends_with('\n'))
      Lines[at - 1] += Lines[at - 1].ends_with('\r') ? "\n" : LineEnd;
    Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(at), text + LineEnd);
  }

  std::vector<std::string> Lines;
  std::string LineEnd = "\n";
};

TIniText::TIniText(std::string_view content) : Lines(std::make_unique<TLines>(content)) {}
TIniText::~TIniText() = default;
TIniText::TIniText(TIniText&&) noexcept = default;
TIniText& TIniText::operator=(TIniText&&) noexcept = default;

std::string TIniText::Content() const { return Lines->Content(); }

std::string TIniText::ReadString(const std::string& section, const std::string& key,
                                 const std::string& dflt) const {
  return Lines->Value(section, key).value_or(dflt);
}

int TIniText::ReadInteger(const std::string& section, const std::string& key, int dflt) const {
  const auto text = Lines->Value(section, key);
  return text ? ParseInteger(*text).value_or(dflt) : dflt;
}

std::vector<std::string> TIniText::ReadSection(const std::string& section) const {
  std::vector<std::string> keys;
  for (auto& [key, value] : Lines->KeysOf(section)) keys.push_back(std::move(key));
  return keys;
}

std::vector<std::string> TIniText::ReadSectionValues(const std::string& section) const {
  std::vector<std::string> entries;
  for (const auto& [key, value] : Lines->KeysOf(section)) entries.push_back(key + "=" + value);
  return entries;
}

bool TIniText::SectionExists(const std::string& section) const {
  return Lines->FindSection(section) != NotFound;
}

bool TIniText::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  if (!IsSafeSection(section) || !IsSafeKey(key) || HasLineBreakOrNul(value)) return false;
  Lines->Set(section, key, value);
  return true;
}

bool TIniText::WriteSectionKeys(const std::string& section, const std::vector<std::string>& keys) {
  if (!IsSafeSection(section) || !std::ranges::all_of(keys, IsSafeKey)) return false;
  Lines->ReplaceSection(section, keys);
  return true;
}

bool TIniText::EraseSection(const std::string& section) { return Lines->EraseSection(section); }

bool TIniText::DeleteKey(const std::string& section, const std::string& key) {
  return Lines->DeleteKey(section, key);
}
