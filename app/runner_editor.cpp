// The scenario runner's commands of the board editor, added to the command table here; they need a
// controller that tells the screen point over a place of its grid:
//   double_tap_tile F X Y          two taps over origin (X, Y) of floor F, two frames apart
//   drag_tile F X Y F2 X2 Y2       presses over the first, moves to the second over 0.6 s, releases
//   point F X Y                    prints {"x":…,"y":…}, that screen point in pixels from the top left
// `tap_tile` taps over such a place too (runner.cpp).

#include <nlohmann/json.hpp>

#include "app/script_commands.h"
#include "platform/core/engine.h"
#include "platform/core/inspect.h"

namespace app {

namespace {

eng::Vec2 PointOver(ScriptContext& c, const ScriptLine& w, size_t first) {
  eng::Inspectable* ctl = c.Controller();
  int f = w.Integer(first), x = w.Integer(first + 1), y = w.Integer(first + 2);
  auto p = ctl ? ctl->ScreenPointOver(f, x, y) : std::nullopt;
  if (!p) throw ScriptFailure{1, "'" + w[0] + "' works in the editor only"};
  return *p;
}

void Tap(ScriptContext& c, eng::Vec2 p) {
  c.engine().input().FeedDown(0, p);
  c.Frames(1);
  c.engine().input().FeedUp(0, p);
  c.Frames(1);
}

void DoubleTapTile(ScriptContext& c, const ScriptLine& w) {
  eng::Vec2 p = PointOver(c, w, 1);
  Tap(c, p);
  Tap(c, p);
}

void DragTile(ScriptContext& c, const ScriptLine& w) {
  eng::Vec2 from = PointOver(c, w, 1), to = PointOver(c, w, 4);
  auto& in = c.engine().input();
  in.FeedDown(0, from);
  c.Frames(1);
  // Held for 0.6 s while moving: longer than the long press that lets a finger drag a tile.
  constexpr int kSteps = 36;
  for (int i = 1; i <= kSteps; ++i) {
    in.FeedMove(0, from + (to - from) * (static_cast<float>(i) / kSteps));
    c.Frames(1);
  }
  in.FeedUp(0, to);
  c.Frames(1);
}

void Point(ScriptContext& c, const ScriptLine& w) {
  eng::Vec2 p = PointOver(c, w, 1);
  c.out() << nlohmann::ordered_json{{"x", p.x}, {"y", c.engine().screenHeight() - p.y}}.dump() << "\n";
}

const ScriptCommandRegistration kDoubleTap{
    {"double_tap_tile", "double_tap_tile F X Y", "two taps over a place of the editor's grid", 3, 0, DoubleTapTile}};
const ScriptCommandRegistration kDrag{{"drag_tile", "drag_tile F X Y F2 X2 Y2",
                                       "presses over one place, holds 0.6 s moving to the other, releases", 6, 0,
                                       DragTile}};
const ScriptCommandRegistration kPoint{
    {"point", "point F X Y", "the screen point over a place of the editor's grid, in pixels", 3, 0, Point}};

}  // namespace

}  // namespace app
