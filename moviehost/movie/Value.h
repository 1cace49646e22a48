#pragma once

#include <string>
#include <variant>

// A variable of the movie: undefined, a number, a flag or a text, converted
// the way the movie's scripts convert them. Every value crosses to the host as
// text.
class TValue {
 public:
  TValue() = default;
  TValue(double number) : Held(number) {}
  TValue(int number) : Held(static_cast<double>(number)) {}
  TValue(bool flag) : Held(flag) {}
  TValue(std::string text) : Held(std::move(text)) {}
  TValue(const char* text) : Held(std::string(text)) {}

  bool IsText() const { return std::holds_alternative<std::string>(Held); }
  bool IsFlag() const { return std::holds_alternative<bool>(Held); }
  // Texts read as decimal numbers (NaN when they are not one), flags as 0 or 1.
  double ToNumber() const;
  // Numbers in the player's decimal form, flags as "true" or "false".
  std::string ToText() const;
  // True only for the text itself: the flag false is not the text "false".
  bool IsTheText(const std::string& text) const { return IsText() && std::get<std::string>(Held) == text; }

 private:
  std::variant<std::monostate, double, bool, std::string> Held;
};

// Numbers as the player writes them: integers without a fraction, others with
// up to 15 significant digits ("48.4375"), "NaN", "Infinity", "-Infinity".
std::string NumberToText(double number);
// A whole text that is a decimal number (leading and trailing blanks allowed);
// NaN otherwise, and for an empty text.
double TextToNumber(const std::string& text);
// The movie's int(): drops the fraction toward zero, in double; NaN and the
// infinities give 0.
double IntOf(double number);
