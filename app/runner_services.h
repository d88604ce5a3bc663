#pragma once
// The scenario runner's commands about the native services and sound:
//   plugin_calls                 one JSON line: every plugin call since the process started, in order
//   plugin_callback NAME [ARG]   delivers a plugin callback (the rest of the line is its text)
//   sounds                       one JSON line: the effect and music clips started since the last `sounds`
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace app {

class GameHost;

struct CommandError {
  int code;  // 1: the game did not do what was asked, 2: a bad line
  std::string message;
};

// Runs the command when it is one of these; nullopt when it ran, else the error. `handled` tells
// whether the command was one of these at all.
std::optional<CommandError> RunServicesCommand(GameHost& host, const std::vector<std::string>& words,
                                               const std::string& rest, std::ostream& out, bool* handled);

}  // namespace app
