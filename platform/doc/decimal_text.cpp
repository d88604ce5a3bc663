/*
 * Converts numbers to text and back with to_chars and from_chars, which ignore the locale. Format
 * lets the library choose between fixed and exponent notation, while Plain takes the digits of the
 * scientific form and places the decimal point itself. Parse is strict and reports every failure
 * as an empty optional.
 */
#include "platform/doc/decimal_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace doc {
namespace {

template <typename T>
std::string Format(T value) {
  char buffer[64];
  // With no precision given, to_chars writes the shortest text that reads back exactly; 64 bytes
  // hold that for each type used here.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

template <typename T>
std::optional<T> Parse(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // from_chars stops quietly at the first character that doesn't fit, so "12abc" is caught only by
  // comparing the end pointer.
  if (text.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars accepts "inf" and "nan" as floating-point values.
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

// The shortest round-trip digits come from the scientific form ("d.ddde+XX"); the decimal point is then moved
// into place, with zeros where the digits run out.
template <typename T>
std::string Plain(T value) {
  if (!std::isfinite(value)) return Format(value);  // "inf", "-inf", "nan": no digits to place
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e))
    if (c >= '0' && c <= '9') digits.push_back(c);
  int exponent = 0;
  // from_chars reads a '-' but rejects a '+', so only the plus is skipped.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);

  // The sign is taken from the text because -0.0 < 0 is false and would lose it.
  std::string out = text[0] == '-' ? "-" : "";
  const int whole = exponent + 1;  // digits before the decimal point
  if (whole <= 0) {
    // 1e-5f has digits "1" and exponent -5, so whole is -4: "0.", four zeros, then "1".
    out += "0.";
    out.append(static_cast<std::size_t>(-whole), '0');
    out += digits;
  } else if (static_cast<std::size_t>(whole) >= digits.size()) {
    // 2147483648.0f has the eight digits "21474836" and whole 10, so two zeros are added.
    out += digits;
    out.append(static_cast<std::size_t>(whole) - digits.size(), '0');
  } else {
    // 2.5 has digits "25" and whole 1: "2", the point, "5".
    out.append(digits, 0, static_cast<std::size_t>(whole));
    out += '.';
    out.append(digits, static_cast<std::size_t>(whole));
  }
  return out;
}

}  // namespace

std::string PlainDecimalText(float value) { return Plain(value); }
std::string PlainDecimalText(double value) { return Plain(value); }

std::string DecimalText(std::int32_t value) { return Format(value); }
std::string DecimalText(std::int64_t value) { return Format(value); }
std::string DecimalText(std::uint64_t value) { return Format(value); }
std::string DecimalText(float value) { return Format(value); }
std::string DecimalText(double value) { return Format(value); }

std::optional<std::int32_t> ParseInt32(std::string_view text) { return Parse<std::int32_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

}  // namespace doc
