/*
 * Converts the eleven saved variables between Root and text: SavedVariableText writes each one as
 * the host stores it, and RestoreSavedVariables reads the restored texts back, range-checking
 * every number that TextNumber parses.
 */
#include "SavedVariables.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace zolm {

namespace {
constexpr std::array<std::string_view, 11> cSaved{"vZolm", "vSC",   "vLevel",  "vAS", "vBAnim", "vSound",
                                                  "vLQ",   "vVolume", "vDColor", "vNS", "vTS"};
constexpr double cMaxScore = 2147483647.0;

// A null pointer tells a variable that was not restored from one restored as empty text.
const std::string* Find(const std::map<std::string, std::string, std::less<>>& restored, std::string_view name) {
  const auto it = restored.find(name);
  return it == restored.end() ? nullptr : &it->second;
}

std::string FlagText(bool flag) { return flag ? "true" : "false"; }
}  // namespace

bool IsSavedVariable(std::string_view name) {
  return std::find(cSaved.begin(), cSaved.end(), name) != cSaved.end();
}

std::string NumberText(double value) {
  std::array<char, 32> buffer{};
  // General format with 15 significant digits: 1200 gives "1200" and 48.4375 gives "48.4375".
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::general, 15);
  return std::string(buffer.data(), result.ptr);
}

std::optional<double> TextNumber(std::string_view text) {
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12abc", leading spaces and a leading '+' fail, and "inf" or
  // "nan", which from_chars accepts, are refused here.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<std::string> SavedVariableText(const Root& root, std::string_view name) {
  if (name == "vZolm") return root.vZolm;
  if (name == "vSC") return NumberText(root.vSC);
  if (name == "vLevel") return NumberText(root.vLevel);
  if (name == "vAS") return FlagText(root.vAS);
  if (name == "vBAnim") return FlagText(root.vBAnim);
  if (name == "vSound") return FlagText(root.vSound);
  if (name == "vLQ") return FlagText(root.vLQ);
  if (name == "vVolume") return NumberText(root.vVolume);
  if (name == "vDColor") return NumberText(root.vDColor);
  if (name == "vNS") return root.vNS;
  if (name == "vTS") return root.vTS;
  return std::nullopt;
}

void RestoreSavedVariables(Root& root, const std::map<std::string, std::string, std::less<>>& restored) {
  if (const std::string* text = Find(restored, "vSC")) {
    // Fractions are cut, so "1200.9" restores as 1200; unreadable, negative or too large scores
    // become 0.
    const double score = std::trunc(TextNumber(*text).value_or(0));
    root.vSC = score >= 0 && score <= cMaxScore ? score : 0;
  }
  // The flags are on unless restored as "false"; the low quality is on only
  // when restored as "true".
  const auto on = [&](std::string_view name) {
    const std::string* text = Find(restored, name);
    return !text || *text != "false";
  };
  root.vAS = on("vAS");
  root.vBAnim = on("vBAnim");
  root.vSound = on("vSound");
  const std::string* lq = Find(restored, "vLQ");
  root.vLQ = lq && *lq == "true";

  if (const std::string* text = Find(restored, "vLevel")) {
    const std::optional<double> level = TextNumber(*text);
    // An empty optional equals none of these, so only exactly 1, 2 or 3 is taken; "2.5" leaves the
    // level as it was.
    if (level == 1 || level == 2 || level == 3) root.vLevel = static_cast<int>(*level);
  }
  if (const std::string* text = Find(restored, "vVolume")) {
    // A readable volume is clamped: "150" gives 100 and "-5" gives 0.
    if (const std::optional<double> volume = TextNumber(*text)) root.vVolume = std::clamp(*volume, 0.0, 100.0);
  }
  if (const std::string* text = Find(restored, "vDColor")) {
    const std::optional<double> colour = TextNumber(*text);
    // Fractions pass the range check and are cut by the cast: 255.5 becomes 255.
    if (colour && *colour >= 0 && *colour <= 0xFFFFFF) root.vDColor = static_cast<int>(*colour);
  }
  if (const std::string* text = Find(restored, "vZolm")) root.vZolm = *text;
  if (const std::string* text = Find(restored, "vNS")) root.vNS = *text;
  if (const std::string* text = Find(restored, "vTS")) root.vTS = *text;
}

}  // namespace zolm
