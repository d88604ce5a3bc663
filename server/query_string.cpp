/*
 * Finds and decodes single values in a request target or form body, and parses plain decimal
 * numbers. QueryValue cuts out the query and hands it to FormValue, which splits the pairs before
 * decoding them, so an encoded "&" or "=" stays part of its name or value.
 */
#include "server/query_string.h"

namespace server {

namespace {

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string PercentDecoded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && Hex(text[i + 1]) >= 0 && Hex(text[i + 2]) >= 0) {
      // For "%2F" this is 2 * 16 + 15 = 47, the byte "/".
      out += static_cast<char>(Hex(text[i + 1]) * 16 + Hex(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

std::optional<std::string> QueryValue(std::string_view target, std::string_view key) {
  auto q = target.find('?');
  if (q == std::string_view::npos) return std::nullopt;
  std::string_view query = target.substr(q + 1);
  if (auto hash = query.find('#'); hash != std::string_view::npos) query = query.substr(0, hash);
  return FormValue(query, key);
}

std::optional<std::string> FormValue(std::string_view query, std::string_view key) {
  while (!query.empty()) {
    auto amp = query.find('&');
    std::string_view pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    auto eq = pair.find('=');
    std::string_view name = pair.substr(0, eq);
    if (PercentDecoded(name) != key) continue;
    // A key without "=" gives an empty string, unlike the nullopt of a missing key.
    return eq == std::string_view::npos ? std::string() : PercentDecoded(pair.substr(eq + 1));
  }
  return std::nullopt;
}

std::optional<std::int64_t> DecimalNumber(std::string_view text, size_t maxDigits) {
  // Eighteen nines still fit in 64 bits, so the loop cannot overflow, whatever maxDigits says.
  if (text.empty() || text.size() > maxDigits || text.size() > 18) return std::nullopt;
  std::int64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace server
