#pragma once
// Where the desktop window stands: its position and size in the desktop's coordinates (window units),
// and whether it fills the screen. Kept by the app between runs.
#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace eng {

struct WindowPlacement {
  std::optional<int> x, y;  // none: centred on the screen
  int width = 0, height = 0;
  bool fullscreen = false;
  bool operator==(const WindowPlacement&) const = default;
};

// A saved placement made fit for the displays there are now: a size smaller than 64 × 64 or larger
// than the largest display is brought within them, and a position that would leave less than a
// 64 × 32 corner of the window on any display (a screen that was unplugged) is dropped for centring.
WindowPlacement FitToDisplays(WindowPlacement saved, const std::vector<Rect>& displays);

}  // namespace eng
