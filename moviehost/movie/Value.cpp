/*
 * Converts movie variables between number, flag and text the way the movie's scripts do. Undefined
 * reads as NaN and as an empty text.
 */
#include "Value.h"

#include <QByteArray>
#include <cmath>
#include <cstdio>
#include <limits>

double TValue::ToNumber() const {
  if (const auto* number = std::get_if<double>(&Held)) return *number;
  if (const auto* flag = std::get_if<bool>(&Held)) return *flag ? 1 : 0;
  if (const auto* text = std::get_if<std::string>(&Held)) return TextToNumber(*text);
  return std::numeric_limits<double>::quiet_NaN();
}

std::string TValue::ToText() const {
  if (const auto* number = std::get_if<double>(&Held)) return NumberToText(*number);
  if (const auto* flag = std::get_if<bool>(&Held)) return *flag ? "true" : "false";
  if (const auto* text = std::get_if<std::string>(&Held)) return *text;
  return "";
}

std::string NumberToText(double number) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  if (number == 0) return "0";  // also -0
  char buffer[32];
  // %.15g keeps up to 15 significant digits and drops trailing zeros, so 3.0 prints as "3" and
  // 48.4375 as "48.4375".
  std::snprintf(buffer, sizeof buffer, "%.15g", number);
  return buffer;
}

double TextToNumber(const std::string& text) {
  const QByteArray trimmed = QByteArray::fromStdString(text).trimmed();
  bool ok = false;
  // Only plain decimal forms: no hexadecimal, no "inf" or "nan" spellings.
  const bool plain = !trimmed.isEmpty() &&
                     trimmed.toStdString().find_first_not_of("0123456789+-.eE") == std::string::npos;
  const double number = plain ? trimmed.toDouble(&ok) : 0;
  return ok ? number : std::numeric_limits<double>::quiet_NaN();
}

double IntOf(double number) {
  // std::trunc would return NaN and the infinities unchanged, so they are mapped to 0 first.
  if (!std::isfinite(number)) return 0;
  return std::trunc(number);
}
