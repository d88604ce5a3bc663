#pragma once
// Web request addresses for the game's service.
//
// UrlEscape: the text's UTF-8 bytes; a space becomes "+"; every byte below 32 or above 126 and each of
//   @ & ; : < > = ? " ' / \ ! # % + $ , { } | ^ [ ] `
// becomes "%" and two lowercase hex digits; every other byte (letters, digits, - _ . ~ ( ) *) stays.
//
// Query: "path?key=value&key=value..." in the order given; values are inserted as they are (escape what must
// be escaped first). With no parameters it is the path alone.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace doc {

struct QueryParam {
  std::string_view key;
  std::string_view value;
};

std::string UrlEscape(std::string_view text);
std::string Query(std::string_view path, std::span<const QueryParam> params);
std::string Query(std::string_view path, std::initializer_list<QueryParam> params);

}  // namespace doc
