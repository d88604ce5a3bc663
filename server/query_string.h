#pragma once
// Values of a request's query string, read from the request target exactly: a value is everything after the
// first "=" of its pair ("id=1=1" has the value "1=1"), "+" is a space, "%XX" the byte XX, and a "%" without two
// hexadecimal digits after it stays as it is. When a key comes twice, the first one counts.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

std::optional<std::string> QueryValue(std::string_view target, std::string_view key);
// The same for the pairs alone: a query without its "?", or a form's body (application/x-www-form-urlencoded).
std::optional<std::string> FormValue(std::string_view pairs, std::string_view key);

std::string PercentDecoded(std::string_view text);

// A number written as 1 to maxDigits decimal digits and nothing else (no sign, no space); maxDigits at most 18.
std::optional<std::int64_t> DecimalNumber(std::string_view text, size_t maxDigits = 18);

}  // namespace server
