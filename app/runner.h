#pragma once
// The headless scenario runner: one command a line, driving the real game with a simulated clock.
#include <functional>
#include <iosfwd>
#include <string>

namespace app {

class GameHost;

// Exit status: 0 when every line ran, 1 on a failed expect or an unknown object, 2 on a bad line.
// advance runs n frames; by default the simulated clock's, a window passes its own loop so that a
// script drives the real window.
int RunScript(GameHost& host, std::istream& script, const std::string& scriptName, std::ostream& out,
              std::ostream& err, std::function<void(long frames)> advance = nullptr);

}  // namespace app
