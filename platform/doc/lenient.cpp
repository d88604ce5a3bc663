/*
 * Reads numbers and texts out of a JSON tree without failing on a wrong type or a missing entry.
 * At hands back a reference to the child or to one shared null node, so lookups can be chained,
 * and Int and Text turn that null into 0 or an empty string. Floating-point numbers and quoted
 * numbers share one truncation, while integers are clamped directly to keep them exact.
 */
#include "platform/doc/lenient.h"

#include <cmath>
#include <limits>

#include "platform/doc/decimal_text.h"

namespace doc {
namespace {

constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
constexpr auto kMax = std::numeric_limits<std::int32_t>::max();

std::int32_t TruncateToInt32(double value) {
  // NaN and infinities give 0. The limits are tested before the cast because converting an
  // out-of-range double to an integer is undefined.
  if (!std::isfinite(value)) return 0;
  if (value >= static_cast<double>(kMax)) return kMax;
  if (value <= static_cast<double>(kMin)) return kMin;
  return static_cast<std::int32_t>(value);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

const ordered_json& Null() {
  // Static, so the references that At returns to it stay valid after the call.
  static const ordered_json null_node;
  return null_node;
}

const ordered_json& At(const ordered_json& node, std::string_view key) {
  if (!node.is_object()) return Null();
  // find, because the const operator[] requires the key to exist.
  const auto found = node.find(key);
  return found == node.end() ? Null() : *found;
}

const ordered_json& At(const ordered_json& node, std::size_t index) {
  if (!node.is_array() || index >= node.size()) return Null();
  return node[index];
}

bool Has(const ordered_json& node, std::string_view key) { return node.is_object() && node.contains(key); }

// The library's own size() is 1 for a number or a text, hence the type test.
std::size_t Size(const ordered_json& node) { return node.is_array() || node.is_object() ? node.size() : 0; }

std::int32_t IntFromText(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  // The number reader takes no '+'; allow one, but not in front of another sign.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  // " +12.7 " arrives here as "12.7" and ends as 12. "1e10" parses and saturates, but "1e999" is
  // beyond a double, so it doesn't parse and gives 0.
  const auto value = ParseDouble(text);
  return value ? TruncateToInt32(*value) : 0;
}

std::int32_t Int(const ordered_json& node) {
  using Type = ordered_json::value_t;
  switch (node.type()) {
    case Type::number_integer: {
      const auto value = node.get<std::int64_t>();
      // The comparison is made in 64 bits, before narrowing, so large values clamp instead of
      // wrapping.
      return value > kMax ? kMax : value < kMin ? kMin : static_cast<std::int32_t>(value);
    }
    // The JSON parser stores non-negative integers as unsigned, so plain values like 12 come this
    // way; no lower limit is needed.
    case Type::number_unsigned: {
      const auto value = node.get<std::uint64_t>();
      return value > static_cast<std::uint64_t>(kMax) ? kMax : static_cast<std::int32_t>(value);
    }
    case Type::number_float:
      return TruncateToInt32(node.get<double>());
    case Type::string:
      return IntFromText(node.get_ref<const std::string&>());
    default:
      return 0;
  }
}

std::int32_t Int(const ordered_json& node, std::string_view key) { return Int(At(node, key)); }
std::int32_t Int(const ordered_json& node, std::size_t index) { return Int(At(node, index)); }

std::string Text(const ordered_json& node) {
  using Type = ordered_json::value_t;
  switch (node.type()) {
    case Type::string:
      return node.get_ref<const std::string&>();
    case Type::number_integer:
      return DecimalText(node.get<std::int64_t>());
    case Type::number_unsigned:
      // Kept apart from the signed case so that values above the signed 64-bit maximum keep their
      // digits.
      return DecimalText(node.get<std::uint64_t>());
    case Type::number_float:
      // Uses the shortest form, not the plain one, so 1e10 reads "1e+10".
      return DecimalText(node.get<double>());
    case Type::boolean:
      return node.get<bool>() ? "true" : "false";
    default:
      return {};
  }
}

std::string Text(const ordered_json& node, std::string_view key) { return Text(At(node, key)); }
std::string Text(const ordered_json& node, std::size_t index) { return Text(At(node, index)); }

}  // namespace doc
