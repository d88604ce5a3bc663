#include "game/ServicePages.h"

#include <cctype>

#include "game/GameServices.h"

namespace {

// http(s)://host[:port] and nothing else: a setting that carried a path, a query, a fragment or a
// user name would otherwise change which page (or which site) the player is sent to.
bool IsServiceRoot(const std::string& url) {
  size_t start;
  if (url.rfind("https://", 0) == 0) start = 8;
  else if (url.rfind("http://", 0) == 0) start = 7;
  else return false;
  std::string host = url.substr(start);
  while (!host.empty() && host.back() == '/') host.pop_back();
  if (host.empty()) return false;
  for (char c : host) {
    auto u = static_cast<unsigned char>(c);
    if (!(std::isalnum(u) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']')) return false;
  }
  return true;
}

}  // namespace

std::string ServicePageUrl(eng::Engine& e, const std::string& path) {
  auto* address = e.service<ServiceAddress>();
  if (!address || !IsServiceRoot(address->url)) return {};
  std::string base = address->url;
  while (base.back() == '/') base.pop_back();
  return base + path;
}

bool OpenServicePage(eng::Engine& e, const std::string& path) {
  std::string url = ServicePageUrl(e, path);
  return !url.empty() && OpenUrl(e, url);
}
