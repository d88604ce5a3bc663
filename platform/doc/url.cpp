/*
 * Builds request addresses by passing each value through one of two 256-entry tables, made at
 * compile time, that say which bytes become percent escapes. Query picks the stricter table or the
 * smaller one by the parameter's escape flag, while UrlEscape uses the stricter one.
 */
#include "platform/doc/url.h"

#include <array>

namespace doc {
namespace {

constexpr std::string_view kEscapedPunctuation = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";

constexpr std::array<bool, 256> MakeEscapeTable() {
  std::array<bool, 256> table{};
  for (int byte = 0; byte < 256; ++byte) table[byte] = byte < 32 || byte > 126;
  for (const char c : kEscapedPunctuation) table[static_cast<unsigned char>(c)] = true;
  return table;
}

// What must be escaped even in an identifier sent as it is: the bytes that would end it, split it or change
// what the server decodes.
constexpr std::array<bool, 256> MakeBreakingTable() {
  std::array<bool, 256> table{};
  for (int byte = 0; byte < 256; ++byte) table[byte] = byte <= 32 || byte > 126;
  for (const char c : std::string_view("&#%+")) table[static_cast<unsigned char>(c)] = true;
  return table;
}

constexpr std::array<bool, 256> kMustEscape = MakeEscapeTable();
constexpr std::array<bool, 256> kBreaksAValue = MakeBreakingTable();

void AppendEscaped(std::string& out, std::string_view text, const std::array<bool, 256>& mustEscape) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (const char c : text) {
    // A signed char above 127 would be negative and index outside the table.
    const auto byte = static_cast<unsigned char>(c);
    // Tested before the table, because kBreaksAValue also marks the space and would make it "%20".
    // With either table "a b&c" becomes "a+b%26c".
    if (byte == ' ') {
      out.push_back('+');
    } else if (mustEscape[byte]) {
      out.push_back('%');
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 0xF]);
    } else {
      out.push_back(c);
    }
  }
}

}  // namespace

std::string UrlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendEscaped(out, text, kMustEscape);
  return out;
}

std::string Query(std::string_view path, std::span<const QueryParam> params) {
  std::string out(path);
  char separator = '?';
  for (const QueryParam& param : params) {
    out.push_back(separator);
    // The path and the keys are copied unescaped, so callers must pass them in a form that is
    // already valid in an address.
    out.append(param.key);
    out.push_back('=');
    AppendEscaped(out, param.value, param.escape ? kMustEscape : kBreaksAValue);
    separator = '&';
  }
  return out;
}

std::string Query(std::string_view path, std::initializer_list<QueryParam> params) {
  return Query(path, std::span<const QueryParam>(params.begin(), params.size()));
}

}  // namespace doc
