#pragma once
// The scenario runner's commands about the native services and sound:
//   plugin_calls                 one JSON line: every plugin call since the process started, in order
//   plugin_callback NAME [TEXT]  delivers a plugin callback (the rest of the line is its text)
//   sounds                       one JSON line: the effect and music clips started since the last `sounds`
// and the values `expect` reads: `plugin_calls` (with .length, [i]) and `sounds` (the clips started
// since the last `sounds`, without moving on).
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

class GameHost;

struct CommandError {
  int code;  // 1: the game did not do what was asked, 2: a bad line
  std::string message;
};

class ServicesCommands {
 public:
  explicit ServicesCommands(GameHost& host) : host_(host) {}
  // False when the command is none of these. On an error, *error says what went wrong.
  bool Run(const std::vector<std::string>& words, const std::string& rest, std::ostream& out,
           std::optional<CommandError>* error);
  // The value of an `expect` path that starts with one of the names above, or nullopt.
  std::optional<nlohmann::ordered_json> Value(const std::string& name) const;

 private:
  nlohmann::ordered_json SoundsSinceLast() const;
  GameHost& host_;
  size_t soundsSeen_ = 0;  // starts counted since the device was made
};

}  // namespace app
