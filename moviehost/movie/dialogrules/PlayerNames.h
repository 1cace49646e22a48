#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The names of the players who have entered a result, offered by the name
// dialog's drop-down list: ascending by byte value, no two equal, and saved
// packed as every name followed by "|".
namespace zolm {

// Longest name, in characters, that the name field takes and the packing keeps.
inline constexpr std::size_t MaxNameLength = 20;
// Most names that a restored packing yields.
inline constexpr std::size_t MaxRestoredNames = 101;
// What an empty name field enters.
inline constexpr std::string_view AnonymousName = "Anonimus";

// A name as the packing can keep it: at most MaxNameLength characters (UTF-8
// kept whole, bad bytes replaced), "|", TAB and the other control characters
// each replaced by a space, so that no name can split an entry.
std::string CleanName(std::string_view name);
// The name that the field's text enters: cleaned, and AnonymousName when empty.
std::string EnteredName(std::string_view field);

class TPlayerNames {
 public:
  const std::vector<std::string>& Names() const { return NAMES; }
  int Count() const { return static_cast<int>(NAMES.size()); }

  // Puts name at its place in the order; a name already known is not added again.
  void NameAdd(const std::string& name);

  // The packing: every name followed by "|".
  std::string MakeN() const;
  // Replaces the names by the first MaxRestoredNames of a packing, up to its
  // first empty name, each cleaned, then sorted without duplicates; empties vNS.
  void GetN(std::string& vNS);

 private:
  std::vector<std::string> NAMES;
};

}  // namespace zolm
