/*
 * Picks one named cookie out of a request's Cookie headers and formats the header value that sets
 * or clears one; values are neither encoded nor decoded, so one holding a semicolon would come
 * back cut.
 */
#include "server/http_cookies.h"

namespace server {

namespace {

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<std::string> RequestCookie(const httplib::Request& req, std::string_view name) {
  for (size_t i = 0, n = req.get_header_value_count("Cookie"); i < n; ++i) {
    std::string header = req.get_header_value("Cookie", i);
    std::string_view rest = header;
    while (!rest.empty()) {
      auto semi = rest.find(';');
      // With no semicolon left, semi is npos and substr takes the whole remainder as the last
      // pair.
      std::string_view pair = Trimmed(rest.substr(0, semi));
      rest = semi == std::string_view::npos ? std::string_view() : rest.substr(semi + 1);
      auto eq = pair.find('=');
      // Only the first '=' splits, so "a=b=c" gives a the value "b=c"; the first match wins.
      if (eq != std::string_view::npos && Trimmed(pair.substr(0, eq)) == name)
        return std::string(Trimmed(pair.substr(eq + 1)));
    }
  }
  return std::nullopt;
}

std::string CookieHeader(std::string_view name, std::string_view value, long maxAgeSeconds, bool secure) {
  std::string h = std::string(name) + "=" + std::string(value) + "; Path=/staff; Max-Age=" +
                  std::to_string(maxAgeSeconds) + "; HttpOnly; SameSite=Strict";
  if (secure) h += "; Secure";
  return h;
}

}  // namespace server
