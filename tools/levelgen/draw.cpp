/*
 * Builds floors as sets of tile origins, from a text picture or from a test on points, and shifts
 * or joins them. Coordinates are in half tiles, so side-by-side tiles are 2 apart. Pictures and
 * rasters are both laid out around x = -1, so floors from either line up when stacked.
 */
#include "tools/levelgen/draw.h"

#include <cstdlib>

namespace levelgen {

// Three columns give x = -3, -1 and 1. Shorter rows keep their left edge, as the longest row sets
// the width.
Floor FromPicture(const std::vector<std::string>& rows) {
  int width = 0;
  for (const std::string& row : rows) width = std::max(width, int(row.size()));
  Floor floor;
  for (size_t j = 0; j < rows.size(); ++j) {
    for (size_t i = 0; i < rows[j].size(); ++i) {
      if (rows[j][i] == '#') floor.insert({2 * int(i) - width, 2 * int(j)});
    }
  }
  return floor;
}

bool AllOdd(int) { return true; }
// Neighbouring rows end up shifted by half a tile against each other.
bool Alternate(int row) { return row % 2 == 0; }

// With 2 half columns an odd row tries five tiles, x = -5 to 3, and an even row four, x = -4 to 2.
// Four rows give v from -1.5 to 1.5. Without a row rule every row is odd.
Floor Raster(int rows, int half_columns, const std::function<bool(double, double)>& inside,
             const std::function<bool(int)>& odd_row) {
  Floor floor;
  const double mid = (rows - 1) / 2.0;
  for (int j = 0; j < rows; ++j) {
    const bool odd = odd_row ? odd_row(j) : true;
    const double v = j - mid;
    for (int k = -half_columns; k <= half_columns; ++k) {
      // Odd rows centre tiles at u = k, even rows at u = k + 1/2 (k < half_columns).
      if (!odd && k == half_columns) continue;
      const double u = odd ? k : k + 0.5;
      if (!inside(u, v)) continue;
      const int x = odd ? 2 * k - 1 : 2 * k;
      floor.insert({x, 2 * j});
    }
  }
  return floor;
}

Floor Shifted(const Floor& floor, int dx, int dy) {
  Floor out;
  for (const auto& [x, y] : floor) out.insert({x + dx, y + dy});
  return out;
}

// Tiles are placed through a shape, the first floor's before the second's, so its placing rules
// decide what joins.
Floor Union(const Floor& a, const Floor& b) {
  Shape s;
  for (const Origin& o : a) s.Place(0, o);
  for (const Origin& o : b) s.Place(0, o);
  return s.At(0);
}

}  // namespace levelgen
