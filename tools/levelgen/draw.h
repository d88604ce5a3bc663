#pragma once
// Drawing ground floors. Rows are full tiles apart (y = 0, 2, 4, ...). A row is either "odd" (a tile centred
// on the axis, origins x = -1, -1 +- 2, ...) or "even" (no tile on the axis, origins x = 0, -2, 2, -4, ...),
// so every drawing made from a test that is symmetric in u is mirror-symmetric.
#include <functional>
#include <string>
#include <vector>

#include "tools/levelgen/shape.h"

namespace levelgen {

// Tile width and length in world units; a round shape on screen needs the same ratio in its axes.
inline constexpr double kTileAspect = 5.8 / 8.2;

// A picture: '#' is a tile, anything else empty; column i of a row of width W has origin x = 2 i - W.
Floor FromPicture(const std::vector<std::string>& rows);

// Tiles whose centre (u across, v down, in tile widths and tile lengths from the picture's centre) passes
// `inside`, over `rows` rows and up to `half_columns` tile widths either side of the axis. `odd_row(j)` picks
// the row's kind; `nullptr` makes every row odd.
Floor Raster(int rows, int half_columns, const std::function<bool(double u, double v)>& inside,
             const std::function<bool(int row)>& odd_row = nullptr);

// Common rows: all odd, or odd and even by turns (a brick pattern).
bool AllOdd(int row);
bool Alternate(int row);

// Shifts every tile of a floor.
Floor Shifted(const Floor& floor, int dx, int dy);
Floor Union(const Floor& a, const Floor& b);  // b's tiles that overlap a's are left out

}  // namespace levelgen
