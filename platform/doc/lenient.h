#pragma once
// Lenient reads of the game's document trees. A board may hold its numbers as JSON numbers or as quoted decimal
// texts, and any key or element may be missing; none of these reads throws or changes the node.
//
// Int(node):
//   - a JSON number: truncated toward zero, saturated to the 32-bit range;
//   - a text: surrounding spaces, tabs and line breaks are ignored, then the whole text must be a decimal number
//     (optional sign, digits, optional fraction and exponent): "12" -> 12, " 12 " -> 12, "12.7" -> 12,
//     "-12.7" -> -12, "1e3" -> 1000, "99999999999" -> 2147483647; anything else ("12abc", "0x10", "inf", "",
//     a number beyond the range of a double) -> 0;
//   - null, a boolean, an object, an array, a missing key or element -> 0.
// Text(node):
//   - a text as it is; an integer in decimal; a floating-point number as its shortest decimal text ("2.5",
//     2000.0 -> "2000"); a boolean as "true" or "false";
//   - null, an object, an array, a missing key or element -> "".
// At(node, key) / At(node, index): the member or element, or a shared null node when the node is not an object
//   (array) or has no such member (element). Never inserts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace doc {

using nlohmann::ordered_json;

const ordered_json& Null();

const ordered_json& At(const ordered_json& node, std::string_view key);
const ordered_json& At(const ordered_json& node, std::size_t index);
bool Has(const ordered_json& node, std::string_view key);
// Members of an object or elements of an array; 0 for anything else.
std::size_t Size(const ordered_json& node);

std::int32_t Int(const ordered_json& node);
std::int32_t Int(const ordered_json& node, std::string_view key);
std::int32_t Int(const ordered_json& node, std::size_t index);
std::int32_t IntFromText(std::string_view text);

std::string Text(const ordered_json& node);
std::string Text(const ordered_json& node, std::string_view key);
std::string Text(const ordered_json& node, std::size_t index);

}  // namespace doc
