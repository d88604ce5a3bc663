#pragma once
// The JSON text the game sends a board in, and hands a downloaded board to the game screen in:
//   object: "{" members joined by ", " "}", a member being "\"key\":value"; the empty object is "{}";
//   array:  "[ " elements joined by ", " " ]"; the empty array is therefore "[  ]";
//   every value is a quoted text, numbers and booleans included ("2000", "true"); null is the empty text "";
//   inside quotes (keys too) only backslash, double quote, backspace, form feed, line feed, carriage return and
//   tab are escaped (\\ \" \b \f \n \r \t); every other byte is written unchanged, other control bytes and
//   invalid UTF-8 included;
//   members keep the document's order.
// Nesting depth is not limited: the writer keeps its own stack.
#include <string>

#include <nlohmann/json.hpp>

namespace doc {

std::string WriteJsonText(const nlohmann::ordered_json& document);

}  // namespace doc
