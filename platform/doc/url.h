#pragma once
// Web request addresses for the game's service.
//
// UrlEscape: the text's UTF-8 bytes; a space becomes "+"; every byte below 32 or above 126 and each of
//   @ & ; : < > = ? " ' / \ ! # % + $ , { } | ^ [ ] `
// becomes "%" and two lowercase hex digits; every other byte (letters, digits, - _ . ~ ( ) *) stays.
//
// Query: "path?key=value&key=value..." in the order given, every value URL-escaped, so that no text can add a
// parameter or cut the address short. With no parameters it is the path alone. A value that the service wants
// as it is (an identifier the game made: a device identifier, a board number) is passed as Unescaped(value);
// even then the bytes that would end or split the value (space, "&", "#", "%", "+", control and non-ASCII bytes)
// are escaped, so a damaged identifier stays one value.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace doc {

struct UnescapedValue {
  std::string_view text;
};
inline UnescapedValue Unescaped(std::string_view text) { return {text}; }

struct QueryParam {
  QueryParam(std::string_view k, std::string_view v) : key(k), value(v) {}
  QueryParam(std::string_view k, UnescapedValue v) : key(k), value(v.text), escape(false) {}
  std::string_view key;
  std::string_view value;
  bool escape = true;
};

std::string UrlEscape(std::string_view text);
std::string Query(std::string_view path, std::span<const QueryParam> params);
std::string Query(std::string_view path, std::initializer_list<QueryParam> params);

}  // namespace doc
