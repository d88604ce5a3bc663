#pragma once
// "HOST:PORT" as --listen takes it: "127.0.0.1:8780", "0.0.0.0:80", "[::1]:8780", "localhost:0" (any free port).
#include <string>

namespace server {

struct ListenAddress {
  std::string host;
  int port = 0;
};

// False (and why) for anything else: no port, a port outside 0-65535, an empty host.
bool ParseListenAddress(const std::string& text, ListenAddress* out, std::string* why);

}  // namespace server
