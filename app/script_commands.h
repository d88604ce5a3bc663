#pragma once
// The scenario runner's commands, each one entry: its name, its arguments, a usage line and a
// handler. The runner's own live in runner.cpp; a file of its own adds more with a
// ScriptCommandRegistration (the app's objects are all linked, so such a file needs nothing else).
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/math.h"

namespace eng {
class Engine;
class Inspectable;
}  // namespace eng

namespace app {

class GameHost;

// Thrown by a handler: the run stops with this status (1: a failed check or a missing object,
// 2: a bad line) and the message, after the script's name and line number.
struct ScriptFailure {
  int code;
  std::string message;
};

// One line of a script, in words; `rest` is the free text after the command's fixed words.
struct ScriptLine {
  std::vector<std::string> words;
  std::string rest;
  const std::string& operator[](size_t i) const { return words.at(i); }
  size_t size() const { return words.size(); }
  // Word i as a finite number or a 32-bit integer; anything else is a bad line.
  double Number(size_t i) const;
  int Integer(size_t i) const;
};

// What a handler drives: the game with its clock and input, and what the runner can find in it.
class ScriptContext {
 public:
  virtual ~ScriptContext() = default;
  virtual GameHost& host() = 0;
  virtual eng::Engine& engine() = 0;
  virtual std::ostream& out() = 0;
  virtual void Frames(long n) = 0;
  // Screen pixels from the top-left corner, as in a screenshot, to the engine's screen point.
  virtual eng::Vec2 ToEngine(float x, float y) const = 0;
  // Down, then up on the next frame.
  virtual void TapAt(eng::Vec2 enginePoint) = 0;
  // {"scene":…,"controller":{…},"LevelSelection":{…},"tiles":[…]}
  virtual nlohmann::ordered_json Dump() const = 0;
  virtual eng::Inspectable* Controller() const = 0;
  // A point of the tile at floor f, column c, row r that no other tile and no panel covers.
  virtual std::optional<eng::Vec2> TileTapPoint(int f, int c, int r) const = 0;
  // Runs another line as if it stood in the script.
  virtual void Run(const ScriptLine& line) = 0;
};

struct ScriptCommand {
  std::string name;
  std::string usage;   // the name and its arguments: "tap X Y"
  std::string help;    // what it does, in a few words
  size_t minArgs = 0;  // words needed after the name
  // How many words (the name included) come before free text that may hold spaces and " #";
  // 0: none, and " #" starts a comment.
  size_t textAfter = 0;
  std::function<void(ScriptContext&, const ScriptLine&)> run;
};

// Adds a command; false, and nothing added, when its name is taken.
bool RegisterScriptCommand(ScriptCommand command);
const ScriptCommand* FindScriptCommand(const std::string& name);
// Every command's usage line and what it does, one a line, in the order they were added.
std::string ScriptUsage();

// static const app::ScriptCommandRegistration kTapTwice{
//     {"tap_twice", "tap_twice X Y", "two taps at one point", 2, 0, TapTwice}};
struct ScriptCommandRegistration {
  explicit ScriptCommandRegistration(ScriptCommand command) { RegisterScriptCommand(std::move(command)); }
};

// The runner's own commands (runner.cpp); the table starts with them.
std::vector<ScriptCommand> CoreScriptCommands();

}  // namespace app
