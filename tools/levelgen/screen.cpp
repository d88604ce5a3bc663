/*
 * Works out how large a tile appears on a build's screen and whether that is large enough.
 * FramingSize turns the ground floor's bounds into half the height of the camera's view, the pixel
 * functions scale a tile by it, and FitsScreen compares the result with a minimum.
 */
#include "tools/levelgen/screen.h"

#include <algorithm>
#include <cmath>

namespace levelgen {

namespace {

constexpr double kColumnWidth = 2.9;
constexpr double kRowLength = 4.1;
constexpr double kTileWidth = 2 * kColumnWidth;
constexpr double kTileLength = 2 * kRowLength;
constexpr double kSpareRatio = 1.002;

}  // namespace

const Screen& Portrait() {
  static const Screen screen{"portrait", 360, 640, 40, 5, 4, 20, 21};
  return screen;
}

const Screen& Landscape() {
  static const Screen screen{"landscape", 640, 360, 20, 4, 3, 50, 14};
  return screen;
}

double FramingSize(const Shape& shape, const Screen& screen) {
  // File rows are flipped into grid rows, which leaves the row span (and so the size) unchanged.
  const Bounds b = shape.GroundBounds();
  const double dx = kColumnWidth * b.SpanX() + 2 * 1.5 * kColumnWidth;
  const double dz = kRowLength * b.SpanY() + kRowLength * (screen.bottom_rows + screen.top_rows);
  const double aspect = double(screen.width_px) / screen.height_px;
  // The size is a half-height, so the half-width is divided by the aspect ratio to be comparable.
  // The largest need wins.
  return std::max({screen.min_size, std::fabs(dz) / 2, (std::fabs(dx) / 2) / aspect});
}

double TileWidthPx(const Shape& shape, const Screen& screen) {
  // The screen height covers twice the framing size: at portrait's minimum of 40, a tile is 5.8 *
  // 640 / 80 = 46.4 px wide.
  return kTileWidth * screen.height_px / (2 * FramingSize(shape, screen));
}

double TileHeightPx(const Shape& shape, const Screen& screen) {
  return kTileLength * screen.height_px / (2 * FramingSize(shape, screen));
}

bool FitsScreen(const Shape& shape, const Screen& screen) {
  if (screen.width_px < screen.height_px) return TileWidthPx(shape, screen) >= 30 * kSpareRatio;
  return TileHeightPx(shape, screen) >= 34 * kSpareRatio;
}

}  // namespace levelgen
