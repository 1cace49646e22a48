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

// Names compare without case, once their blanks are trimmed.
bool SameTrimmedName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, FoldCase, FoldCase);
}

bool SameName(std::string_view a, std::string_view b) { return SameTrimmedName(Trim(a), Trim(b)); }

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

// The file's text, with its lines and sections found once: reads look them
// up, and an edit splices the text and parses only the lines it wrote. Each
// line keeps its own line ending, so that lines nobody touches are written
// back byte for byte.
class TIniText::TLines {
 public:
  explicit TLines(std::string_view content) : Text(content) {
    const auto firstBreak = Text.find('\n');
    if (firstBreak != Text.npos && firstBreak > 0 && Text[firstBreak - 1] == '\r') LineEnd = "\r\n";
    // With room for the two lines a write adds at most.
    Lines.reserve(static_cast<std::size_t>(std::ranges::count(Text, '\n')) + 3);
    AppendLines(Lines, 0);
    IndexSections();
  }

  const std::string& Content() const { return Text; }

  // The index in Sections of the first section of that name from `from` on.
  std::size_t FindSection(std::string_view section, std::size_t from = 0) const {
    const auto name = Trim(section);
    for (auto i = from; i < Sections.size(); ++i)
      if (SameTrimmedName(NameOf(Sections[i].Header), name)) return i;
    return NotFound;
  }

  std::optional<std::string_view> Value(std::string_view section, std::string_view key) const {
    const auto found = FindKey(section, key);
    if (found == NotFound) return std::nullopt;
    return ValueOf(found);
  }

  // The section's keys and values, in file order.
  std::vector<std::pair<std::string_view, std::string_view>> KeysOf(std::string_view section) const {
    std::vector<std::pair<std::string_view, std::string_view>> keys;
    const auto found = FindSection(section);
    if (found == NotFound) return keys;
    for (auto i = Sections[found].Header + 1; i < Sections[found].End; ++i)
      if (Lines[i].Kind == LineKind::Key) keys.emplace_back(NameOf(i), ValueOf(i));
    return keys;
  }

  void Set(std::string_view section, std::string_view key, std::string_view value) {
    std::string keyLine = std::string(key) + "=" + std::string(value);
    const auto found = FindSection(section);
    if (found == NotFound) {
      Insert(Lines.size(), {std::string("[").append(section).append("]"), std::move(keyLine)});
      return;
    }
    // An existing key changes only its value: it keeps the spelling of its
    // first write, whatever the case of later ones.
    if (const auto line = FindKey(found, key); line != NotFound) {
      const auto old = TextOf(line);
      Splice(line, line + 1,
             std::string(NameOf(line)) + "=" + std::string(value) +
                 std::string(old.substr(WithoutLineEnd(old).size())));
      return;
    }
    auto after = Sections[found].Header;
    for (auto i = after + 1; i < Sections[found].End; ++i)
      if (Lines[i].Kind == LineKind::Key) after = i;
    Insert(after + 1, {std::move(keyLine)});
  }

  // Removes every section of that name, so that none is left to show through.
  bool EraseSection(std::string_view section) {
    bool erased = false;
    for (auto found = FindSection(section); found != NotFound; found = FindSection(section, found)) {
      Splice(Sections[found].Header, Sections[found].End, {});
      erased = true;
    }
    return erased;
  }

  void ReplaceSection(std::string_view section, const std::vector<std::string>& keys) {
    const auto found = FindSection(section);
    const auto at = found == NotFound ? Lines.size() : Sections[found].Header;
    EraseSection(section);
    if (keys.empty()) return;
    std::vector<std::string> lines{std::string("[").append(section).append("]")};
    std::vector<std::string_view> written;
    for (const auto& key : keys) {
      if (std::ranges::any_of(written, [&](std::string_view w) { return SameName(w, key); }))
        continue;
      written.push_back(key);
      lines.push_back(key + "=");
    }
    Insert(at, lines);
  }

  bool DeleteKey(std::string_view section, std::string_view key) {
    const auto found = FindKey(section, key);
    if (found == NotFound) return false;
    Splice(found, found + 1, {});
    return true;
  }

 private:
  // A line as offsets, so that an edit elsewhere only moves it: where it
  // starts in the text, its size with its line end, and its name and value
  // from its start.
  struct TLine {
    std::size_t Begin = 0;
    std::size_t Size = 0;
    LineKind Kind = LineKind::Other;
    std::size_t NameBegin = 0;
    std::size_t NameSize = 0;
    std::size_t ValueBegin = 0;
    std::size_t ValueSize = 0;
  };
  // A header's line and one past the section's last line: the next header or
  // the end of the file.
  struct TSection {
    std::size_t Header = 0;
    std::size_t End = 0;
  };

  std::string_view TextOf(std::size_t line) const {
    return std::string_view(Text).substr(Lines[line].Begin, Lines[line].Size);
  }
  std::string_view NameOf(std::size_t line) const {
    return TextOf(line).substr(Lines[line].NameBegin, Lines[line].NameSize);
  }
  std::string_view ValueOf(std::size_t line) const {
    return TextOf(line).substr(Lines[line].ValueBegin, Lines[line].ValueSize);
  }

  // Parses the lines of the text from `begin` on into `into`.
  void AppendLines(std::vector<TLine>& into, std::size_t begin, std::size_t end = NotFound) const {
    std::string_view rest = std::string_view(Text).substr(begin, end == NotFound ? end : end - begin);
    while (!rest.empty()) {
      const auto size = std::min(rest.find('\n'), rest.size() - 1) + 1;
      const auto text = rest.substr(0, size);
      const auto parsed = Parse(text);
      // An empty name or value may point nowhere.
      const auto from = [&](std::string_view part) {
        return part.empty() ? std::size_t{0} : static_cast<std::size_t>(part.data() - text.data());
      };
      into.push_back({static_cast<std::size_t>(text.data() - Text.data()), size, parsed.Kind,
                      from(parsed.Name), parsed.Name.size(), from(parsed.Value), parsed.Value.size()});
      rest.remove_prefix(size);
    }
  }

  void IndexSections() {
    Sections.clear();
    for (std::size_t i = 0; i < Lines.size(); ++i) {
      if (Lines[i].Kind != LineKind::Section) continue;
      if (!Sections.empty()) Sections.back().End = i;
      Sections.push_back({i, 0});
    }
    if (!Sections.empty()) Sections.back().End = Lines.size();
  }

  std::size_t FindKey(std::size_t section, std::string_view key) const {
    const auto name = Trim(key);
    for (auto i = Sections[section].Header + 1; i < Sections[section].End; ++i)
      if (Lines[i].Kind == LineKind::Key && SameTrimmedName(NameOf(i), name)) return i;
    return NotFound;
  }

  std::size_t FindKey(std::string_view section, std::string_view key) const {
    const auto found = FindSection(section);
    return found == NotFound ? NotFound : FindKey(found, key);
  }

  // Where the line starts in the text; the end of the text past the last line.
  std::size_t Offset(std::size_t line) const { return line < Lines.size() ? Lines[line].Begin : Text.size(); }

  // Replaces the lines [from, to) by the text, which is empty or whole lines
  // (ending in a line break unless it ends the file).
  void Splice(std::size_t from, std::size_t to, const std::string& with) {
    const auto begin = Offset(from);
    const auto removed = Offset(to) - begin;
    Text.replace(begin, removed, with);
    for (auto i = to; i < Lines.size(); ++i) Lines[i].Begin = Lines[i].Begin - removed + with.size();
    const auto at = Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(from),
                                Lines.begin() + static_cast<std::ptrdiff_t>(to));
    const auto kept = at - Lines.begin();
    const auto tail = Lines.size();
    AppendLines(Lines, begin, begin + with.size());
    std::rotate(Lines.begin() + kept, Lines.begin() + static_cast<std::ptrdiff_t>(tail), Lines.end());
    IndexSections();
  }

  // Inserts lines before `at`; the line before them gets the line end it may
  // lack (completing a CR left at the end of the file, so its value stays).
  void Insert(std::size_t at, const std::vector<std::string>& texts) {
    auto from = at;
    std::string block;
    if (at > 0 && !TextOf(at - 1).ends_with('\n')) {
      from = at - 1;
      block = TextOf(from);
      block += block.ends_with('\r') ? "\n" : LineEnd;
    }
    for (const auto& text : texts) block.append(text).append(LineEnd);
    Splice(from, at, block);
  }

  std::string Text;
  std::vector<TLine> Lines;
  std::vector<TSection> Sections;
  std::string LineEnd = "\n";
};

TIniText::TIniText(std::string_view content) : Lines(std::make_unique<TLines>(content)) {}
TIniText::~TIniText() = default;
TIniText::TIniText(TIniText&&) noexcept = default;
TIniText& TIniText::operator=(TIniText&&) noexcept = default;

const std::string& TIniText::Content() const { return Lines->Content(); }

std::string TIniText::ReadString(const std::string& section, const std::string& key,
                                 const std::string& dflt) const {
  const auto value = Lines->Value(section, key);
  return value ? std::string(*value) : dflt;
}

int TIniText::ReadInteger(const std::string& section, const std::string& key, int dflt) const {
  const auto text = Lines->Value(section, key);
  return text ? ParseInteger(*text).value_or(dflt) : dflt;
}

std::vector<std::string> TIniText::ReadSection(const std::string& section) const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : Lines->KeysOf(section)) keys.emplace_back(key);
  return keys;
}

std::vector<std::string> TIniText::ReadSectionValues(const std::string& section) const {
  std::vector<std::string> entries;
  for (const auto& [key, value] : Lines->KeysOf(section))
    entries.push_back(std::string(key).append("=").append(value));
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
