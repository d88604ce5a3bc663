#pragma once
// Numbers as the decimal texts that stored documents hold. Floating-point values use the shortest text that reads
// back to the same value ("0.1", "2.5", "-0", "1e+10"), so a text chosen for a numeric tag comes back unchanged.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace doc {

std::string DecimalText(std::int32_t value);
std::string DecimalText(std::int64_t value);
std::string DecimalText(std::uint64_t value);
std::string DecimalText(float value);
std::string DecimalText(double value);

// The shortest digits that read back to the same value, written out in plain notation, never with an exponent:
// 2147483648.0f is "2147483600", 1e10f is "10000000000", 1e-5f is "0.00001", -0.0f is "-0". Stored documents
// hold floating-point values in this form.
std::string PlainDecimalText(float value);
std::string PlainDecimalText(double value);

// The whole text read as a number, or nothing when it is not one (no surrounding spaces, no leading '+';
// non-finite values count as no number).
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace doc
