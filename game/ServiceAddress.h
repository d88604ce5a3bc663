#pragma once
// Where the game's web service answers. The command line's --server wins; then the settings store's
// "server_url" (setting::server_url); then the default, which is also where `make run` starts a local
// tesselane-server and where tesselane-server listens unless told otherwise.
#include <string>

inline constexpr const char* kDefaultServiceHost = "127.0.0.1";
inline constexpr int kDefaultServicePort = 8780;
inline constexpr const char* kDefaultServiceAddress = "http://127.0.0.1:8780";

// The address in use, "http://host:port" without a path; the app provides it to the engine.
struct ServiceAddress {
  std::string url = kDefaultServiceAddress;
};

// The address from the two sources, in that order, without a trailing slash; the default when both are empty.
inline std::string ChooseServiceAddress(const std::string& commandLine, const std::string& stored) {
  std::string url = !commandLine.empty() ? commandLine : !stored.empty() ? stored : kDefaultServiceAddress;
  while (url.size() > 1 && url.back() == '/') url.pop_back();
  return url;
}
