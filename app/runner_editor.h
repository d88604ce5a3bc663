#pragma once
// The scenario runner's commands of the board editor, run while the editor is the scene:
//   tap_tile F X Y                 taps the screen point over origin (X, Y) of floor F, tile or not
//   double_tap_tile F X Y          two such taps, two frames apart
//   drag_tile F X Y F2 X2 Y2       presses over the first, moves to the second over 0.6 s, releases
//   point F X Y                    prints {"x":…,"y":…}, that screen point in pixels from the top left
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace app {

struct EditorCommandContext {
  eng::Engine& engine;
  std::function<void(long frames)> frames;
  std::ostream& out;
};

// True when the command was one of the above and the editor is the scene. Throws
// std::invalid_argument for a bad argument and std::runtime_error when the point is off the screen.
bool RunEditorCommand(EditorCommandContext& c, const std::vector<std::string>& words);

}  // namespace app
