#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Root.h"

// The variables the host saves when the game closes and restores before
// "LStart". Everything crosses as text and everything restored is untrusted.
namespace zolm {

bool IsSavedVariable(std::string_view name);

// A number as the movie writes it into text: a plain decimal ("1200",
// "48.4375").
std::string NumberText(double value);
// The movie's reading of a decimal text; nullopt for anything that is not a
// finite number.
std::optional<double> TextNumber(std::string_view text);

// The text the host reads for a saved variable; nullopt for other names.
std::optional<std::string> SavedVariableText(const Root& root, std::string_view name);

// "LStart"'s conversions of the texts the host restored, by variable name; a
// variable that was not restored keeps its initial value, converted as
// "LStart" converts it. A value that is out of range, not a number or of
// the wrong kind keeps the initial value (the volume is clamped to 0 to 100,
// a score outside 0 to 2^31 - 1 is 0); the board text is checked by Start.
void RestoreSavedVariables(Root& root, const std::map<std::string, std::string, std::less<>>& restored);

}  // namespace zolm
