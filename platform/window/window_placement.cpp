/*
 * Settles the size first and then tests the position with that size, so the overlap measured is
 * that of the window as it will open. A position that fails on every display loses x and y
 * together, and the size stays.
 */
#include "platform/window/window_placement.h"

#include <algorithm>

namespace eng {

namespace {
constexpr int kMinSide = 64;
constexpr int kVisibleWidth = 64, kVisibleHeight = 32;  // enough of the title bar to take hold of
}  // namespace

WindowPlacement FitToDisplays(WindowPlacement p, const std::vector<Rect>& displays) {
  float maxW = 0, maxH = 0;
  for (const Rect& d : displays) {
    maxW = std::max(maxW, d.width);
    maxH = std::max(maxH, d.height);
  }
  if (maxW > 0 && maxH > 0) {
    // The inner max keeps the upper bound from falling below kMinSide, since std::clamp is
    // undefined with crossed bounds.
    p.width = std::clamp(p.width, kMinSide, std::max(kMinSide, static_cast<int>(maxW)));
    p.height = std::clamp(p.height, kMinSide, std::max(kMinSide, static_cast<int>(maxH)));
  } else {
    p.width = std::max(p.width, kMinSide);
    p.height = std::max(p.height, kMinSide);
  }
  if (!p.x || !p.y) {
    p.x = p.y = std::nullopt;
    return p;
  }
  bool seen = false;
  for (const Rect& d : displays) {
    // Each display is tested alone: a window showing 40 units of width on each of two displays
    // fails on both.
    const float left = std::max<float>(d.x, *p.x), right = std::min<float>(d.x + d.width, *p.x + p.width);
    const float top = std::max<float>(d.y, *p.y), bottom = std::min<float>(d.y + d.height, *p.y + p.height);
    seen |= right - left >= kVisibleWidth && bottom - top >= kVisibleHeight;
  }
  if (!seen) p.x = p.y = std::nullopt;
  return p;
}

}  // namespace eng
