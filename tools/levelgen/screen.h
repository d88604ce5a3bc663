#pragma once
// The two builds' screens and how the game's board camera frames a layout on them.
#include "tools/levelgen/shape.h"

namespace levelgen {

struct Screen {
  const char* name;       // "portrait" or "landscape"
  int width_px, height_px;  // the reference screen
  double min_size;        // the camera's smallest framing size (m_MinSize)
  int bottom_rows, top_rows;  // margins below and above the ground tiles at the first framing
  // Largest ground spans (in half-tile steps) worth trying on this screen; the framing check decides.
  int max_span_x, max_span_y;
};

const Screen& Portrait();
const Screen& Landscape();

// Orthographic size the camera picks for this layout at first framing: only ground tiles count, a tile at
// column c, row r standing at world x = 2.9 c, z = 4.1 r, with 1.5 columns of margin on each side.
double FramingSize(const Shape& shape, const Screen& screen);

// On-screen tile size in pixels at that framing (a tile is 5.8 x 8.2 world units).
double TileWidthPx(const Shape& shape, const Screen& screen);
double TileHeightPx(const Shape& shape, const Screen& screen);

// Tiles stay large enough to tap: at least 30 px wide in portrait, 34 px tall in landscape, with a little
// room to spare so that rounding never decides.
bool FitsScreen(const Shape& shape, const Screen& screen);

}  // namespace levelgen
