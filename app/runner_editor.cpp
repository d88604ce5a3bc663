#include "app/runner_editor.h"

#include <ostream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/Editor.h"

namespace app {

namespace {

int IntArg(const std::vector<std::string>& w, size_t i) {
  if (i >= w.size()) throw std::invalid_argument("'" + w[0] + "' needs " + std::to_string(i) + " numbers");
  try {
    size_t used = 0;
    int v = std::stoi(w[i], &used);
    if (used == w[i].size()) return v;
  } catch (const std::exception&) {
  }
  throw std::invalid_argument("not an integer: " + w[i]);
}

eng::Vec2 PointOver(const Editor& ed, const std::vector<std::string>& w, size_t first) {
  int f = IntArg(w, first), x = IntArg(w, first + 1), y = IntArg(w, first + 2);
  auto p = ed.ScreenPointOver(f, x, y);
  if (!p) throw std::runtime_error("the editor has no camera to find floor " + w[first] + " " + w[first + 1] + " " + w[first + 2]);
  return *p;
}

}  // namespace

bool RunEditorCommand(EditorCommandContext& c, const std::vector<std::string>& w) {
  static const char* kCommands[] = {"tap_tile", "double_tap_tile", "drag_tile", "point"};
  bool ours = false;
  for (const char* k : kCommands) ours |= w[0] == k;
  Editor* ed = ours ? c.engine.FindObjectOfType<Editor>() : nullptr;
  if (!ed) return false;
  eng::Input& in = c.engine.input();
  auto tap = [&](eng::Vec2 p) {
    in.FeedDown(0, p);
    c.frames(1);
    in.FeedUp(0, p);
    c.frames(1);
  };
  const std::string& cmd = w[0];
  if (cmd == "tap_tile") {
    tap(PointOver(*ed, w, 1));
  } else if (cmd == "double_tap_tile") {
    eng::Vec2 p = PointOver(*ed, w, 1);
    tap(p);
    tap(p);
  } else if (cmd == "drag_tile") {
    eng::Vec2 from = PointOver(*ed, w, 1), to = PointOver(*ed, w, 4);
    in.FeedDown(0, from);
    c.frames(1);
    // Held for 0.6 s while moving: longer than the long press that lets a finger drag a tile.
    constexpr int kSteps = 36;
    for (int i = 1; i <= kSteps; ++i) {
      in.FeedMove(0, from + (to - from) * (static_cast<float>(i) / kSteps));
      c.frames(1);
    }
    in.FeedUp(0, to);
    c.frames(1);
  } else {
    eng::Vec2 p = PointOver(*ed, w, 1);
    c.out << nlohmann::ordered_json{{"x", p.x}, {"y", c.engine.screenHeight() - p.y}}.dump() << "\n";
  }
  return true;
}

}  // namespace app
