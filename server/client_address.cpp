#include "server/client_address.h"

#include <algorithm>

namespace server {

namespace {

std::string Trim(std::string_view s) {
  size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
  return a == std::string_view::npos ? std::string() : std::string(s.substr(a, b - a + 1));
}

bool Trusted(const std::vector<std::string>& proxies, const std::string& address) {
  return std::find(proxies.begin(), proxies.end(), address) != proxies.end();
}

}  // namespace

std::string ClientAddress(const httplib::Request& req, const std::vector<std::string>& trustedProxies) {
  std::string peer = req.remote_addr;
  if (!Trusted(trustedProxies, peer)) return peer;
  // Every proxy appends the address it received from; read from the right, past our own proxies.
  std::vector<std::string> hops;
  for (size_t i = 0, n = req.get_header_value_count("X-Forwarded-For"); i < n; ++i) {
    std::string value = req.get_header_value("X-Forwarded-For", i);
    size_t start = 0;
    while (start <= value.size()) {
      size_t comma = value.find(',', start);
      if (comma == std::string::npos) comma = value.size();
      hops.push_back(Trim(std::string_view(value).substr(start, comma - start)));
      start = comma + 1;
    }
  }
  for (auto it = hops.rbegin(); it != hops.rend(); ++it) {
    if (it->empty() || it->size() > 64) break;  // a damaged header: fall back on the proxy itself
    if (!Trusted(trustedProxies, *it)) return *it;
  }
  return peer;
}

bool ForwardedOverHttps(const httplib::Request& req, const std::vector<std::string>& trustedProxies) {
  if (!Trusted(trustedProxies, req.remote_addr)) return false;
  // The nearest proxy's word counts: the last of a comma-separated list.
  std::string value = req.get_header_value("X-Forwarded-Proto");
  auto comma = value.rfind(',');
  return Trim(comma == std::string::npos ? value : std::string_view(value).substr(comma + 1)) == "https";
}

}  // namespace server
