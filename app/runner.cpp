/*
 * Runs a scenario script against a game host, one line at a time. RunScript splits each line into
 * words and free text, and Runner looks the command up in the shared table and calls its function
 * with itself as the context. Commands feed input, advance frames, change stored state or compare
 * values taken from a JSON dump of the running game. A command reports trouble by throwing
 * ScriptFailure, and the first one ends the script with its code: mostly 1 when the game is not in
 * the expected state and 2 when the script is wrong or a file cannot be written.
 */
#include "app/runner.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <regex>
#include <sstream>
#include <variant>
#include <vector>

#include "app/host.h"
#include "app/json_path.h"
#include "app/runner_services.h"
#include "app/script_commands.h"
#include "game/LevelSelection.h"
#include "platform/core/camera.h"
#include "platform/core/inspect.h"
#include "platform/core/physics.h"
#include "platform/doc/stored_document.h"
#include "platform/draw/screenshot.h"
#include "platform/store/data_folder.h"
#include "platform/store/settings_store.h"
#include "platform/ui/ui_system.h"
#include "game/rules/dealt_board.h"
#include "game/rules/solver.h"

using nlohmann::ordered_json;

namespace app {

namespace {

using Failure = ScriptFailure;

// Built from the field table, so a field added there appears in the dump and can be set by a
// script without a change here.
ordered_json LevelSelectionJson() {
  ordered_json j = ordered_json::object();
  for (const LevelSelection::Field& f : LevelSelection::Fields())
    std::visit([&](auto* p) { j[f.name] = *p; }, f.value);
  return j;
}

// Sets a hand-off record field from its text; false for an unknown name or a bad value.
bool SetLevelSelection(const std::string& name, const std::string& value) {
  for (const LevelSelection::Field& f : LevelSelection::Fields()) {
    if (name != f.name) continue;
    // The number must fill the whole text and fit an int: "12x" stops after two characters and
    // 3000000000 is out of range, so both are refused. stoll throws on text without a number,
    // which counts as a bad value too.
    if (auto* i = std::get_if<int*>(&f.value)) {
      try {
        size_t used = 0;
        long long n = std::stoll(value, &used);
        if (used != value.size() || n < INT32_MIN || n > INT32_MAX) return false;
        **i = static_cast<int>(n);
        return true;
      } catch (...) {
        return false;
      }
    }
    if (auto* b = std::get_if<bool*>(&f.value)) {
      if (value == "true" || value == "1") return **b = true, true;
      if (value == "false" || value == "0") return **b = false, true;
      return false;
    }
    *std::get<std::string*>(f.value) = value;
    return true;
  }
  return false;
}

// Lets Set choose between the rest of the line and a single word. An unknown name answers false
// here and is refused later by SetLevelSelection.
bool IsTextField(const std::string& name) {
  for (const LevelSelection::Field& f : LevelSelection::Fields())
    if (name == f.name) return std::holds_alternative<std::string*>(f.value);
  return false;
}

// The settings store's value of a key with its own type (the store answers the fallback for a
// key of another type, so two different fallbacks tell the type apart).
ordered_json PrefValue(store::SettingsStore& s, const std::string& key) {
  // A missing key becomes JSON null, which is still a value: "expect pref.KEY null" passes for it.
  if (!s.HasKey(key)) return nullptr;
  // A stored int 7 answers 7 to both calls and is taken as an int. A stored float 7.5 answers 1
  // and 2 here, differs, and is caught by the float test below. What fails both tests is read as
  // text.
  if (s.GetInt(key, 1) == s.GetInt(key, 2)) return s.GetInt(key);
  if (s.GetFloat(key, 1.5f) == s.GetFloat(key, 2.5f)) return s.GetFloat(key);
  return s.GetString(key);
}

// A document file of the data folder as JSON (null when missing or unreadable).
ordered_json FileValue(const store::DataFolder& data, const std::string& name) {
  auto bytes = data.ReadAll(name);
  if (!bytes) return nullptr;
  auto decoded = doc::DecodeStored(*bytes);
  return decoded.ok() ? decoded.value : ordered_json(nullptr);
}

// The context that the commands work in. It borrows the host and its engine, which must outlive
// it, and owns the services' command state, so that state lasts for the whole script.
class Runner : public ScriptContext {
 public:
  Runner(GameHost& host, std::ostream& out, std::function<void(long)> advance)
      : host_(host), e_(host.engine()), out_(out), advance_(std::move(advance)), services_(host) {}

  GameHost& host() override { return host_; }
  eng::Engine& engine() override { return e_; }
  std::ostream& out() override { return out_; }
  // Searched afresh on each call, because loading a scene replaces the objects. The first active
  // object with an inspectable component wins, in the engine's order; null when the scene has
  // none.
  eng::Inspectable* Controller() const override {
    for (auto& o : e_.objects())
      if (!o->destroyed() && o->activeInHierarchy())
        for (auto& c : o->components())
          if (auto* i = dynamic_cast<eng::Inspectable*>(c.get())) return i;
    return nullptr;
  }
  // The common source for expect, tap_hint and tap_solution. Without a controller its two parts
  // are an empty object and an empty array, so paths into them find nothing rather than fail.
  ordered_json Dump() const override {
    ordered_json j;
    j["scene"] = e_.activeScene();
    eng::Inspectable* c = Controller();
    j["controller"] = c ? c->Inspect() : ordered_json::object();
    j["LevelSelection"] = LevelSelectionJson();
    j["tiles"] = c ? c->InspectTiles() : ordered_json::array();
    return j;
  }
  // Scripts count y from the top of the screen and the engine from the bottom: on a screen 640
  // high, y 100 becomes 540.
  eng::Vec2 ToEngine(float x, float y) const override { return {x, e_.screenHeight() - y}; }
  void Frames(long n) override {
    // A window supplies its own way to advance. Otherwise each frame lasts the same fixed time,
    // which keeps headless runs repeatable.
    if (advance_) return advance_(n);
    for (long i = 0; i < n; ++i) e_.Frame(GameHost::kHeadlessFrame);
  }
  // The press and the release fall in different frames, so the game sees the finger down for one
  // frame before it lifts. A tap therefore advances the game by two frames.
  void TapAt(eng::Vec2 enginePoint) override {
    e_.input().FeedDown(0, enginePoint);
    Frames(1);
    e_.input().FeedUp(0, enginePoint);
    Frames(1);
  }
  std::optional<eng::Vec2> TileTapPoint(int f, int c, int r) const override;
  void Run(const ScriptLine& line) override;

  eng::Camera* CameraFor(eng::GameObject* obj) const;
  ordered_json UiJson(eng::GameObject* o) const;
  ServicesCommands& services() { return services_; }

 private:
  GameHost& host_;
  eng::Engine& e_;
  std::ostream& out_;
  std::function<void(long)> advance_;
  ServicesCommands services_;
};

// The cast is unchecked. It holds because RunScript makes a Runner and Runner passes itself to
// every command.
Runner& Self(ScriptContext& c) { return static_cast<Runner&>(c); }

// The controller's board camera is preferred for whatever object is asked about. The search below
// serves scenes without one.
eng::Camera* Runner::CameraFor(eng::GameObject* obj) const {
  if (eng::Inspectable* c = Controller())
    if (eng::Camera* cam = c->BoardCamera()) return cam;
  // Among active cameras whose culling mask has the bit of the object's layer, the one with the
  // greatest depth is taken. On equal depth the first found stays.
  eng::Camera* best = nullptr;
  for (auto& o : e_.objects())
    if (auto* cam = o->GetComponent<eng::Camera>(); cam && o->activeInHierarchy())
      if ((cam->cullingMask >> obj->layer) & 1u)
        if (!best || cam->depth > best->depth) best = cam;
  return best;
}

// A point of the tile's face that no other tile covers, so that the tap reaches this tile.
std::optional<eng::Vec2> Runner::TileTapPoint(int f, int c, int r) const {
  eng::Inspectable* ctl = Controller();
  eng::GameObject* tile = ctl ? ctl->TileObject(f, c, r) : nullptr;
  eng::Camera* cam = ctl ? ctl->BoardCamera() : nullptr;
  if (!tile || !cam) return std::nullopt;
  auto* box = tile->GetComponent<eng::BoxCollider>();
  // Half the collider's size takes the steps below from the centre to the edge; without a collider
  // the face is taken to reach 1 unit each way.
  eng::Vec3 half = box ? box->size * 0.5f : eng::Vec3{1, 1, 0};
  eng::Mat4 w = tile->transform().worldMatrix();
  // From the centre outwards, lower-left first: higher floors sit up and to the right.
  static const float steps[] = {0, -0.3f, 0.3f, -0.6f, 0.6f, -0.85f, 0.85f};
  for (float sy : steps)
    for (float sx : steps) {
      // The steps are fractions of the half size, so -0.85 stays just inside the edge. With seven
      // steps each way, at most 49 points are tried, all in the plane z = 0 of the tile.
      eng::Vec3 world = w.point({sx * half.x, sy * half.y, 0});
      eng::Vec3 screen = cam->WorldToScreenPoint(world);
      if (screen.x < 0 || screen.y < 0 || screen.x >= e_.screenWidth() || screen.y >= e_.screenHeight()) continue;
      // The point counts only if the ray meets this tile first and no UI element lies over it,
      // since either would take the tap instead.
      auto hit = eng::Raycast(e_, cam->ScreenPointToRay(screen.xy()), 200);
      if (hit && hit->gameObject == tile && (!host_.ui() || !host_.ui()->ObjectAt(screen.xy()))) return screen.xy();
    }
  // Reached when the tile is covered at all the points tried or lies off the screen; TapTile
  // reports it as nothing to tap.
  return std::nullopt;
}

ordered_json Runner::UiJson(eng::GameObject* o) const {
  ordered_json j;
  j["name"] = o->name;
  j["active"] = eng::UiSystem::IsShown(o);
  auto* t = o->GetComponent<eng::Text>();
  // A button often holds its label in a child, so the object's own text is tried first and then
  // one below it. With neither, the field is null, which differs from an empty text.
  if (!t) t = o->GetComponentInChildren<eng::Text>(true);
  j["text"] = t ? ordered_json(t->text) : ordered_json(nullptr);
  // The picture it shows, by the sprite's name (a toggle's "sound", a rating's "ui/stars3.png").
  auto* img = o->GetComponent<eng::Image>();
  j["picture"] = img && img->sprite ? ordered_json(img->sprite->name) : ordered_json(nullptr);
  return j;
}

void Runner::Run(const ScriptLine& line) {
  const ScriptCommand* command = FindScriptCommand(line[0]);
  if (!command) throw Failure{2, "unknown command '" + line[0] + "'; the commands are:\n" + ScriptUsage()};
  // The command word is part of the line, so a command with two required arguments needs at least
  // three words.
  if (line.size() < command->minArgs + 1) throw Failure{2, "usage: " + command->usage};
  command->run(*this, line);
}

// Shared by the tile commands. The point is worked out just before the tap, so it fits the board
// as earlier taps have left it. `what` only words the failure message.
void TapTile(ScriptContext& c, int f, int col, int row, const char* what) {
  auto p = c.TileTapPoint(f, col, row);
  if (!p)
    throw Failure{1, std::string("no ") + what + " to tap at " + std::to_string(f) + " " + std::to_string(col) + " " +
                         std::to_string(row)};
  c.TapAt(*p);
}

// ---- the commands

void Set(ScriptContext&, const ScriptLine& w) {
  // A text field takes everything after its name, spaces included; other fields take the one word.
  // The table asks for two arguments, so w[2] exists.
  if (!SetLevelSelection(w[1], IsTextField(w[1]) ? w.rest : w[2]))
    throw Failure{2, "cannot set " + w[1] + " to " + w[2]};
}

void Load(ScriptContext& c, const ScriptLine& w) {
  // Checked first so that a misspelt scene name is reported as an error in the script.
  if (!c.engine().HasScene(w[1])) throw Failure{2, "no scene named " + w[1]};
  c.engine().LoadSceneNow(w[1]);
}

void Touch(ScriptContext& c, const ScriptLine& w) {
  eng::Vec2 p = c.ToEngine(static_cast<float>(w.Number(2)), static_cast<float>(w.Number(3)));
  // The finger number is 0 unless given, the same one that TapAt uses. Touch advances no frame, so
  // a drag needs "frames" between its down, move and up.
  int id = w.size() > 4 ? static_cast<int>(w.Number(4)) : 0;
  auto& in = c.engine().input();
  if (w[1] == "down") in.FeedDown(id, p);
  else if (w[1] == "move") in.FeedMove(id, p);
  else if (w[1] == "up") in.FeedUp(id, p);
  else throw Failure{2, "touch down, move or up"};
}

void TapObject(ScriptContext& c, const ScriptLine& w) {
  Runner& r = Self(c);
  eng::GameObject* o = c.engine().Find(w[1]);
  if (!o || !eng::UiSystem::IsShown(o)) throw Failure{1, "no shown object named " + w[1]};
  std::optional<eng::Vec2> p;
  // UI elements are placed by the UI system. Other objects are projected from their world position
  // through the camera that shows them.
  if (o->rectTransform() && c.host().ui()) p = c.host().ui()->ScreenPointOf(o);
  else if (eng::Camera* cam = r.CameraFor(o)) p = cam->WorldToScreenPoint(o->transform().position()).xy();
  if (!p) throw Failure{1, "cannot find where " + w[1] + " is on the screen"};
  c.TapAt(*p);
}

void Pref(ScriptContext& c, const ScriptLine& w) {
  auto& prefs = c.host().prefs();
  if (w[1] == "get") {
    c.out() << ordered_json{{"key", w[2]}, {"value", PrefValue(prefs, w[2])}}.dump() << "\n";
  } else if (w[1] == "del") {
    prefs.DeleteKey(w[2]);
  } else if (w[1] == "set") {
    // The table asks for two arguments, enough for get and del; set needs all five words. The
    // value of a text is the rest of the line after the type, so it may hold spaces.
    if (w.size() < 5) throw Failure{2, "pref set KEY int|float|text VALUE"};
    const std::string& type = w[3];
    if (type == "int") prefs.SetInt(w[2], w.Integer(4));
    else if (type == "float") prefs.SetFloat(w[2], static_cast<float>(w.Number(4)));
    else if (type == "text") prefs.SetString(w[2], w.rest);
    else throw Failure{2, "pref set KEY int|float|text VALUE"};
  } else {
    throw Failure{2, "pref set, get or del"};
  }
}

void TapHint(ScriptContext& c, const ScriptLine&) {
  // The pair the move search found last, one tile after the other.
  ordered_json ctl = c.Dump()["controller"];
  // Both positions come from the one dump taken above, so the first tap cannot change which second
  // tile is meant. A hint field that the controller does not give becomes -1.
  for (int k = 1; k <= 2; ++k) {
    std::string n = std::to_string(k);
    TapTile(c, ctl.value("hint_f" + n, -1), ctl.value("hint_x" + n, -1), ctl.value("hint_y" + n, -1), "hint tile");
  }
}

void TapSolution(ScriptContext& c, const ScriptLine& w) {
  // The solver's winning order for the board as it lies now, pair by pair (all, or the first N).
  std::string why;
  // The solver works on the tiles in the dump, so the board is read in its present state and pairs
  // already removed play no part.
  auto board = ParseDealtBoard(c.Dump(), &why);
  if (!board) throw Failure{1, "no board to solve: " + why};
  auto solution = Solve(*board, kDecideBudget);
  // Any verdict other than Solvable stops here, before a single tile is tapped.
  if (solution.verdict != Verdict::Solvable)
    throw Failure{1, std::string("the board cannot be cleared from here: ") + ToString(solution.verdict)};
  // An N above the length of the solution is cut by the loop below: with 20 pairs left,
  // "tap_solution 50" taps 20 pairs.
  size_t pairs = w.size() > 1 ? static_cast<size_t>(w.Number(1)) : solution.order.size();
  for (size_t i = 0; i < pairs && i < solution.order.size(); ++i)
    for (const GridPos& t : {solution.order[i].first, solution.order[i].second}) TapTile(c, t.f, t.c, t.r, "tile");
}

void Repeat(ScriptContext& c, const ScriptLine& w) {
  long n = static_cast<long>(w.Number(1));
  // Drops "repeat" and the count. The table's two required arguments ensure that at least the
  // inner command word is left.
  ScriptLine inner{{w.words.begin() + 2, w.words.end()}, w.rest};
  if (inner[0] == "repeat") throw Failure{2, "repeat cannot hold another repeat"};
  // Each round goes through Runner::Run, so the inner command gets the usual lookup and argument
  // check. A failure in any round leaves the loop and ends the script. A count of 0 runs nothing.
  for (long i = 0; i < n; ++i) c.Run(inner);
}

void File(ScriptContext& c, const ScriptLine& w) {
  const auto& data = c.host().data();
  if (w[1] == "put") {
    if (w.size() < 4) throw Failure{2, "usage: file put NAME JSON"};
    ordered_json doc = ordered_json::parse(w.rest, nullptr, false);
    if (doc.is_discarded()) throw Failure{2, "file put NAME JSON: the JSON does not parse"};
    // Written in the stored form that FileValue decodes, so a document put here can be read back
    // by "file get" and by "expect file:".
    auto enc = doc::EncodeStored(doc);
    if (!enc.ok() || !data.WriteAll(w[2], enc.bytes)) throw Failure{2, "cannot write " + w[2]};
  } else if (w[1] == "get") {
    // A missing file and one that does not decode both print null.
    c.out() << FileValue(data, w[2]).dump() << "\n";
  } else if (w[1] == "del") {
    // Deleting a file that is not there is no failure, so a script may clear a file without
    // knowing whether it exists.
    if (auto path = data.PathOf(w[2])) std::filesystem::remove(*path);
  } else if (w[1] == "bytes") {
    // Raw bytes for damaged-file cases: the rest of the line as it is.
    if (w.size() < 4) throw Failure{2, "usage: file bytes NAME TEXT"};
    if (!data.WriteAll(w[2], w.rest)) throw Failure{2, "cannot write " + w[2]};
  } else {
    throw Failure{2, "file put, get, del or bytes"};
  }
}

// The child at `index` (from 0) of a list's content, children on their way out not counted: the
// bubbles of a feed, the entries of a list.
eng::GameObject* ChildAt(eng::GameObject* parent, size_t index) {
  // The order of the test matters: the index counts down only for children that are not destroyed.
  // With children A, B and C where B is destroyed, index 1 gives C.
  for (eng::Transform* child : parent->transform().children())
    if (!child->gameObject()->destroyed() && index-- == 0) return child->gameObject();
  return nullptr;
}

// Nine digits at most, so the largest index is 999999999 and stoul cannot overflow on it.
bool IsIndex(const std::string& s) { return !s.empty() && s.size() < 10 && s.find_first_not_of("0123456789") == std::string::npos; }

// An object by name, or by its place in a list: "ListOfMsg.3" is the fourth child of ListOfMsg.
eng::GameObject* FindUi(eng::Engine& e, const std::string& name) {
  // The full name is tried first, so an object whose own name ends in ".3" is found before it is
  // read as a place in a list.
  if (eng::GameObject* o = e.FindAny(name)) return o;
  size_t dot = name.rfind('.');
  if (dot == std::string::npos || !IsIndex(name.substr(dot + 1))) return nullptr;
  // The parent may itself be a place in a list: "Feed.3.0" looks up "Feed.3", which in turn looks
  // up "Feed". Each step shortens the name, so the recursion ends.
  eng::GameObject* parent = FindUi(e, name.substr(0, dot));
  return parent ? ChildAt(parent, std::stoul(name.substr(dot + 1))) : nullptr;
}

void Ui(ScriptContext& c, const ScriptLine& w) {
  eng::GameObject* o = FindUi(c.engine(), w[1]);
  if (!o) throw Failure{1, "no object named " + w[1]};
  c.out() << Self(c).UiJson(o).dump() << "\n";
}

void Screenshot(ScriptContext& c, const ScriptLine& w) {
  std::string error;
  // There is no render system until a painter has been attached to the host, hence the first test.
  if (!c.host().render() || !eng::SaveScreenshot(c.engine(), *c.host().render(), w[1], &error))
    throw Failure{1, "screenshot failed: " + error};
}

// The value an expect path names (the dump, the settings store, an element, a data file, a service's
// record), if there is one.
std::optional<ordered_json> ExpectedValue(ScriptContext& c, const std::string& path) {
  // The prefixes are tried in turn: "file:", "pref.", "ui.", then a name known to the services,
  // and last a path into the dump. A service's name therefore hides a part of the dump with the
  // same name.
  std::optional<ordered_json> actual;
  if (path.rfind("file:", 0) == 0) {
    // The name ends at the first colon after the prefix: "file:save.json:levels[0]" reads
    // save.json and then the path levels[0]. Without a second colon the path is empty and names
    // the whole document.
    size_t colon = path.find(':', 5);
    std::string name = path.substr(5, colon == std::string::npos ? std::string::npos : colon - 5);
    actual = ResolvePath(FileValue(c.host().data(), name), colon == std::string::npos ? "" : path.substr(colon + 1));
  } else if (path.rfind("pref.", 0) == 0) {
    // Everything after the prefix is the key, so keys may hold dots and there is no path into the
    // value.
    actual = PrefValue(c.host().prefs(), path.substr(5));
  } else if (path.rfind("ui.", 0) == 0) {
    size_t dot = path.find('.', 3);
    std::string name = path.substr(3, dot == std::string::npos ? std::string::npos : dot - 3);
    eng::GameObject* o = c.engine().FindAny(name);
    // ui.ListOfMsg.3.text: a place in a list after the list's name
    while (o && dot != std::string::npos) {
      // `dot` stays on the dot before the part not yet used. For "ui.Feed.3.text" the first round
      // takes child 3 and the second stops at "text", which is left as the path into the element's
      // JSON.
      size_t next = path.find('.', dot + 1);
      std::string part = path.substr(dot + 1, next == std::string::npos ? std::string::npos : next - dot - 1);
      if (!IsIndex(part)) break;
      name += "." + part;
      o = ChildAt(o, std::stoul(part));
      dot = next;
    }
    if (!o) throw Failure{1, "no object named " + name};
    actual = ResolvePath(Self(c).UiJson(o), dot == std::string::npos ? "" : path.substr(dot + 1));
  } else if (size_t end = path.find_first_of(".["); auto value = Self(c).services().Value(path.substr(0, end))) {
    // A dot after the service's name is skipped, but a bracket is kept because ResolvePath needs
    // it: "name.x" leaves "x" and "name[0]" leaves "[0]".
    actual = ResolvePath(*value, end == std::string::npos ? "" : path.substr(end + (path[end] == '.')));
  } else {
    actual = ResolvePath(c.Dump(), path);
  }
  return actual;
}

void Expect(ScriptContext& c, const ScriptLine& w) {
  const std::string& path = w[1];
  std::optional<ordered_json> actual = ExpectedValue(c, path);
  // A path that leads nowhere and a value that differs get separate messages, so a misspelt path
  // can be told from a wrong result.
  if (!actual) throw Failure{1, "expected " + path + " = " + w.rest + ", but there is no such value"};
  if (!ValuesMatch(*actual, w.rest)) throw Failure{1, "expected " + path + " = " + w.rest + ", got " + actual->dump()};
}

// expect_match PATH PATTERN: the value (a text as it is, a number in decimal, anything else as JSON)
// matches the regular expression whole.
void ExpectMatch(ScriptContext& c, const ScriptLine& w) {
  const std::string& path = w[1];
  std::regex pattern;
  // The pattern is compiled before the value is looked up, so a malformed one is reported as a
  // script error whatever the state of the game.
  try {
    pattern = std::regex(w.rest, std::regex::ECMAScript);
  } catch (const std::regex_error& e) {
    throw Failure{2, "not a regular expression: " + w.rest + " (" + e.what() + ")"};
  }
  std::optional<ordered_json> actual = ExpectedValue(c, path);
  if (!actual) throw Failure{1, "expected " + path + " to match " + w.rest + ", but there is no such value"};
  std::string text = actual->is_string() ? actual->get<std::string>() : actual->dump();
  // The dump's numbers are doubles: a whole one reads as the integer it is, 2 rather than 2.0.
  if (actual->is_number_float()) {
    const double v = actual->get<double>();
    // Below 1e15 a double holds whole numbers exactly and the cast fits, so 14.0 reads "14". A
    // value such as 2.5 keeps its dumped form.
    if (v == std::trunc(v) && std::fabs(v) < 1e15) text = std::to_string(static_cast<long long>(v));
  }
  // regex_match needs the whole text to fit: the pattern "1" does not match 14, while "1.*" does.
  if (!std::regex_match(text, pattern))
    throw Failure{1, "expected " + path + " to match " + w.rest + ", got " + actual->dump()};
}

// The native services' and the sound's commands (runner_services.cpp).
void Services(ScriptContext& c, const ScriptLine& w) {
  // The services report errors through this optional; turning it into a ScriptFailure gives them
  // the same path out as the other commands.
  std::optional<CommandError> error;
  Self(c).services().Run(w.words, w.rest, c.out(), &error);
  if (error) throw Failure{error->code, error->message};
}

}  // namespace

std::vector<ScriptCommand> CoreScriptCommands() {
  auto frames = [](ScriptContext& c, const ScriptLine& w) { c.Frames(static_cast<long>(w.Number(1))); };
  auto wait = [](ScriptContext& c, const ScriptLine& w) {
    // Rounds up to whole frames: 0.01 seconds is 0.6 of a frame and takes one. The small
    // subtraction keeps a rounding error from adding a frame, so that 1 second stays at 60 and
    // does not become 61.
    c.Frames(static_cast<long>(std::ceil(w.Number(1) / GameHost::kHeadlessFrame - 1e-6)));
  };
  auto tap = [](ScriptContext& c, const ScriptLine& w) {
    c.TapAt(c.ToEngine(static_cast<float>(w.Number(1)), static_cast<float>(w.Number(2))));
  };
  auto tapTile = [](ScriptContext& c, const ScriptLine& w) {
    int f = static_cast<int>(w.Number(1)), col = static_cast<int>(w.Number(2)), row = static_cast<int>(w.Number(3));
    // Where taps aim at grid places rather than tiles (the editor), the point over the place.
    if (eng::Inspectable* ctl = c.Controller())
      if (auto p = ctl->ScreenPointOver(f, col, row)) return c.TapAt(*p);
    TapTile(c, f, col, row, "tile");
  };
  auto back = [](ScriptContext& c, const ScriptLine&) {
    // The key press is only queued by the feed; the frame after it gives the game the chance to
    // act on it.
    c.engine().input().FeedBack();
    c.Frames(1);
  };
  auto dump = [](ScriptContext& c, const ScriptLine&) { c.out() << c.Dump().dump() << "\n"; };
  // The two numbers in each entry are the required arguments and the count of fixed words before
  // free text, the command word included. For "pref" they are 2 and 4: "pref get KEY" is enough,
  // and a text starts after "pref set KEY text". A 0 means no free text, which also lets RunScript
  // cut a comment from the end of the line.
  return {
      {"set", "set NAME VALUE", "a hand-off record field before a scene load", 2, 2, Set},
      {"load", "load SCENE", "loads a scene and runs its load and start steps", 1, 0, Load},
      {"frames", "frames N", "advances N frames", 1, 0, frames},
      {"wait", "wait SECONDS", "advances the simulated clock", 1, 0, wait},
      {"touch", "touch down|move|up X Y [ID]", "a raw touch in screen pixels", 3, 0, Touch},
      {"tap", "tap X Y", "down, then up on the next frame", 2, 0, tap},
      {"tap_object", "tap_object NAME", "the centre of a shown object or button", 1, 0, TapObject},
      {"tap_tile", "tap_tile F C R", "the tile at floor F, column C, row R (in the editor: that place, tile or not)", 3,
       0, tapTile},
      {"tap_hint", "tap_hint", "the two tiles of the pair the move search found", 0, 0, TapHint},
      {"tap_solution", "tap_solution [N]", "the solver's winning order (all pairs, or the first N)", 0, 0,
       TapSolution},
      {"back", "back", "the back key", 0, 0, back},
      {"pref", "pref set KEY int|float|text VALUE | get KEY | del KEY", "the settings store", 2, 4, Pref},
      {"file", "file put NAME JSON | get NAME | del NAME | bytes NAME TEXT", "a document of the data folder", 2, 3, File},
      {"repeat", "repeat N COMMAND ...", "runs a command N times", 2, 0, Repeat},
      {"dump", "dump", "the scene, controller, hand-off record and tiles as JSON", 0, 0, dump},
      {"ui", "ui NAME", "an element's shown state, text and picture as JSON (NAME.N: the list NAME's child N)", 1, 0,
       Ui},
      {"screenshot", "screenshot FILE.png", "renders the current frame to a PNG", 1, 0, Screenshot},
      {"expect", "expect PATH VALUE", "fails the run when the value differs", 2, 2, Expect},
      {"expect_match", "expect_match PATH PATTERN", "fails the run when the value does not match the regular expression whole",
       2, 2, ExpectMatch},
      {"plugin_calls", "plugin_calls", "every native plugin call so far, as JSON", 0, 0, Services},
      {"opened_addresses", "opened_addresses",
       "every address the game asked the system to open, as JSON (a script's run opens none)", 0, 0, Services},
      {"plugin_callback", "plugin_callback NAME [TEXT]", "delivers a native plugin callback", 0, 2, Services},
      {"sounds", "sounds", "the clips started since the last sounds, as JSON", 0, 0, Services},
  };
}

// Returns 0 when the script reaches its end. `name` only labels the error messages, and an empty
// `advance` selects the fixed headless frames.
int RunScript(GameHost& host, std::istream& script, const std::string& name, std::ostream& out, std::ostream& err,
              std::function<void(long)> advance) {
  Runner runner(host, out, std::move(advance));
  std::string text;
  int number = 0;
  while (std::getline(script, text)) {
    // Blank lines and comments are counted too, so the number in a message is the line's place in
    // the script.
    ++number;
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos || text[first] == '#') continue;
    ScriptLine line;
    {
      std::istringstream words(text);
      for (std::string word; words >> word;) line.words.push_back(word);
    }
    // Looked up here only to learn how the line is to be read. An unknown command is left for
    // Runner::Run to report.
    const ScriptCommand* command = FindScriptCommand(line[0]);
    // The end of a line after " #" is a comment, except where the command takes free text.
    const size_t fixed = command ? command->textAfter : 0;
    // "frames 10 # settle" becomes "frames 10" and is split again. In "expect PATH a # b" the mark
    // belongs to the expected text and stays.
    if (auto hash = text.find(" #"); fixed == 0 && hash != std::string::npos) {
      text = text.substr(0, hash);
      line.words.clear();
      std::istringstream words(text);
      for (std::string word; words >> word;) line.words.push_back(word);
    }
    // The rest of the line after the command's fixed words: texts may hold spaces.
    if (fixed > 0 && line.size() > fixed) {
      // Each round skips blanks and then one word, so `pos` ends just behind the last fixed word.
      // The text is cut from the line itself rather than joined from the words, which keeps runs
      // of spaces inside it.
      size_t pos = 0;
      for (size_t i = 0; i < fixed && pos != std::string::npos; ++i) {
        pos = text.find_first_not_of(" \t", pos);
        pos = text.find_first_of(" \t", pos);
      }
      pos = pos == std::string::npos ? text.size() : text.find_first_not_of(" \t", pos);
      line.rest = pos == std::string::npos ? "" : text.substr(pos);
      // Blanks at the end are dropped, and so is the carriage return of a script with Windows line
      // ends, which would otherwise spoil an exact comparison.
      while (!line.rest.empty() && (line.rest.back() == ' ' || line.rest.back() == '\t' || line.rest.back() == '\r'))
        line.rest.pop_back();
    }
    try {
      runner.Run(line);
    } catch (const Failure& f) {
      // Lines after the failed one are not run, since they would build on a state that the script
      // did not reach.
      err << name << ":" << number << ": " << f.message << "\n";
      return f.code;
    }
  }
  return 0;
}

}  // namespace app
