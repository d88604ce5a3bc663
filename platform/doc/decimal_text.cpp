#include "platform/doc/decimal_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace doc {
namespace {

template <typename T>
std::string Format(T value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

template <typename T>
std::optional<T> Parse(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  if (text.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

}  // namespace

std::string DecimalText(std::int32_t value) { return Format(value); }
std::string DecimalText(std::int64_t value) { return Format(value); }
std::string DecimalText(std::uint64_t value) { return Format(value); }
std::string DecimalText(float value) { return Format(value); }
std::string DecimalText(double value) { return Format(value); }

std::optional<std::int32_t> ParseInt32(std::string_view text) { return Parse<std::int32_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

}  // namespace doc
