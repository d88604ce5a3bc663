#pragma once
// Where the game's web service answers. The command line's --server wins; then the settings store's
// "server_url" (setting::server_url); then the default, which is also where `make run` starts a local
// tesselane-server and where tesselane-server listens unless told otherwise.
#include <string>

inline constexpr const char* kDefaultServerHost = "127.0.0.1";
inline constexpr int kDefaultServerPort = 8780;
inline constexpr const char* kDefaultServerAddress = "http://127.0.0.1:8780";

// The address in use, provided to the engine by the app (no trailing slash).
struct ServerAddress {
  std::string url = kDefaultServerAddress;
};

// The address from the two sources, in that order, without a trailing slash; the default when both are empty.
inline std::string ChooseServerAddress(const std::string& commandLine, const std::string& stored) {
  std::string url = !commandLine.empty() ? commandLine : !stored.empty() ? stored : kDefaultServerAddress;
  while (url.size() > 1 && url.back() == '/') url.pop_back();
  return url;
}
