/*
 * Holds the table of script commands, which starts with the core ones and grows as other files
 * register theirs, and reads numeric arguments strictly, throwing code 2 for a bad one.
 */
#include "app/script_commands.h"

#include <cmath>
#include <cstdint>

namespace app {

namespace {
std::vector<ScriptCommand>& Table() {
  // Built on first use, so registrations made during static initialization work whichever file
  // comes first.
  static std::vector<ScriptCommand> table = CoreScriptCommands();
  return table;
}
}  // namespace

double ScriptLine::Number(size_t i) const {
  const std::string& v = words.at(i);
  try {
    size_t used = 0;
    double d = std::stod(v, &used);
    if (used == v.size() && std::isfinite(d)) return d;
  } catch (...) {
  }
  throw ScriptFailure{2, "not a number: " + v};
}

int ScriptLine::Integer(size_t i) const {
  const std::string& v = words.at(i);
  try {
    size_t used = 0;
    long long n = std::stoll(v, &used);
    // The whole word must be used, so "12x" fails, and 3000000000 is refused before the cast could
    // change it.
    if (used == v.size() && n >= INT32_MIN && n <= INT32_MAX) return static_cast<int>(n);
  } catch (...) {
  }
  throw ScriptFailure{2, "not an integer: " + v};
}

bool RegisterScriptCommand(ScriptCommand command) {
  if (FindScriptCommand(command.name)) return false;
  Table().push_back(std::move(command));
  return true;
}

// The pointer lasts only until the next registration, which may move the vector's elements.
const ScriptCommand* FindScriptCommand(const std::string& name) {
  for (const ScriptCommand& c : Table())
    if (c.name == name) return &c;
  return nullptr;
}

std::string ScriptUsage() {
  // What each does starts in one column, after the usage lines that are not too long for it.
  constexpr size_t kColumn = 28;
  std::string text;
  for (const ScriptCommand& c : Table()) {
    std::string line = "  " + c.usage;
    // An 11-character usage gets 19 spaces; one of 28 or more gets 2.
    const size_t pad = c.usage.size() < kColumn ? kColumn + 2 - c.usage.size() : 2;
    if (!c.help.empty()) line += std::string(pad, ' ') + c.help;
    text += line + "\n";
  }
  return text;
}

}  // namespace app
