#pragma once
// For `make run`: a newcomer's game finds a working service. When nothing answers at the game's service address
// and that address is plain HTTP on this machine's loopback, tesselane-server is started there with its database
// in the player's data folder, and stopped again when the game ends. Any other address is left alone.
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "platform/system/child_process.h"

namespace app {

struct LoopbackAddress {
  std::string host;  // "127.0.0.1", "localhost" or "::1"
  int port = 80;
};
// The host and port of "http://127.0.0.1:8780", "http://localhost", "http://[::1]:9000/"; nullopt for anything
// else (https, another host, a path, a malformed port).
std::optional<LoopbackAddress> ParseLoopbackAddress(const std::string& url);

// True when an HTTP answer of any kind comes from the address within about a second.
bool SomethingAnswers(const std::string& url);

class LocalService {
 public:
  // The service started for `url`, or null when none was needed or none could be started (`log` says which).
  static std::unique_ptr<LocalService> StartIfNeeded(const std::string& program, const std::string& url,
                                                     const std::filesystem::path& dataRoot, std::ostream& log);
  ~LocalService();  // stops it

 private:
  explicit LocalService(std::unique_ptr<eng::ChildProcess> child) : child_(std::move(child)) {}
  std::unique_ptr<eng::ChildProcess> child_;
};

}  // namespace app
