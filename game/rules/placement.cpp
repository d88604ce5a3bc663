#include "game/rules/placement.h"

#include <algorithm>
#include <cmath>

EditorGrid::EditorGrid(int columns, int rows, int floors)
    : columns_(std::max(0, columns)), rows_(std::max(0, rows)), floors_(std::max(0, floors)),
      cells_(static_cast<size_t>(floors_) * columns_ * rows_, 0) {}

int EditorGrid::Count(int f) const {
  if (f < 0 || f >= floors_) return 0;
  size_t floorCells = static_cast<size_t>(columns_) * rows_;
  return static_cast<int>(std::count_if(cells_.begin() + f * floorCells, cells_.begin() + (f + 1) * floorCells,
                                        [](int v) { return v != 0; }));
}

int EditorGrid::Count() const {
  return static_cast<int>(std::count_if(cells_.begin(), cells_.end(), [](int v) { return v != 0; }));
}

std::vector<EditorOrigin> EditorGrid::Tiles() const {
  std::vector<EditorOrigin> out;
  for (int f = 0; f < floors_; ++f)
    for (int x = 0; x < columns_; ++x)
      for (int y = 0; y < rows_; ++y)
        if (At(f, x, y)) out.push_back({f, x, y});
  return out;
}

void EditorGrid::Clear() { std::fill(cells_.begin(), cells_.end(), 0); }

int EditorRowsForCanvas(float canvasWidth, float canvasHeight, float widthTile, float lengthTile) {
  if (canvasWidth <= 0 || lengthTile <= 0) return kEditorMinRows;
  double q = std::floor(kEditorColumns * widthTile * (canvasHeight - 100) / (canvasWidth * lengthTile));
  int rows = static_cast<int>(std::clamp(q, 0.0, 1000.0));
  rows -= rows % 2;
  return std::max(rows, kEditorMinRows);
}

bool InEditorBounds(const EditorGrid& g, int x, int y) {
  return x >= 0 && y >= 0 && x < g.columns() - 1 && y < g.rows() - 1;
}

namespace {

// The tests refuse an origin whose tile would stick out of the grid, and floors outside 0 .. top.
bool OutsideFloorOrGrid(const EditorGrid& g, int f, int x, int y) {
  return f < 0 || f >= g.floors() || !InEditorBounds(g, x, y);
}

}  // namespace

bool CanLayOneFloorAboveHere(const EditorGrid& g, int f, int x, int y) {
  if (f < 0) return true;
  if (OutsideFloorOrGrid(g, f, x, y)) return false;
  auto M = [&](int dx, int dy) { return g.At(f, x + dx, y + dy) != 0; };
  bool left = x >= 1, down = y >= 1;
  if (M(0, 0)) return true;                                      // on one tile
  if (down && M(0, -1) && M(0, +1)) return true;                 // bridging two, one above the other
  if (left && down && M(-1, -1) && M(+1, -1) && M(0, +1)) return true;
  if (left && down && M(0, -1) && M(-1, +1) && M(+1, +1)) return true;
  if (left && M(-1, 0) && M(+1, 0)) return true;                 // bridging two side by side
  if (left && down && M(-1, -1) && M(-1, +1) && M(+1, 0)) return true;
  if (left && down && M(-1, 0) && M(+1, -1) && M(+1, +1)) return true;
  if (left && down && M(-1, -1) && M(-1, +1) && M(+1, -1) && M(+1, +1)) return true;  // on four
  return false;
}

bool LayPossibleHereOnThisFloor(const EditorGrid& g, int f, int x, int y) {
  if (OutsideFloorOrGrid(g, f, x, y)) return false;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (g.At(f, x + dx, y + dy)) return false;
  return true;
}

bool CanSelectThisTile(const EditorGrid& g, int f, int x, int y) {
  if (f == g.floors() - 1) return true;
  if (OutsideFloorOrGrid(g, f, x, y)) return false;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (g.At(f + 1, x + dx, y + dy)) return false;
  return true;
}

bool Placeable(const EditorGrid& g, int f, int x, int y) {
  return CanLayOneFloorAboveHere(g, f - 1, x, y) && LayPossibleHereOnThisFloor(g, f, x, y);
}

int HoverFloor(const EditorGrid& g, int x, int y) {
  int h = 0;
  while (CanLayOneFloorAboveHere(g, h, x, y) && h + 1 < g.floors()) ++h;
  return h;
}

std::optional<EditorOrigin> PlaceForNewTile(const EditorGrid& g, EditorOrigin target) {
  if (target.f >= g.floors()) return std::nullopt;
  if (Placeable(g, target.f, target.x, target.y)) return target;
  static const int kNeighbours[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  for (int i = std::max(target.f, 0); i < g.floors(); ++i)
    for (auto [dx, dy] : kNeighbours)
      if (Placeable(g, i, target.x + dx, target.y + dy)) return EditorOrigin{i, target.x + dx, target.y + dy};
  return std::nullopt;
}

std::optional<EditorOrigin> PlaceForDropOutside(const EditorGrid& g, int x, int y) {
  x = std::clamp(x, 0, std::max(0, g.columns() - 2));
  y = std::clamp(y, 0, std::max(0, g.rows() - 2));
  for (int i = 0; i < g.floors(); ++i) {
    if (g.At(i, x, y)) continue;
    // Every floor below holds a tile at this very origin and carries it; only an overlap can refuse.
    if (!LayPossibleHereOnThisFloor(g, i, x, y)) return std::nullopt;
    return EditorOrigin{i, x, y};
  }
  return std::nullopt;
}

int RoundHalfEven(double v) {
  double r = std::round(v);
  if (std::fabs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);
  return static_cast<int>(r);
}
