#pragma once
// A board layout being designed: per floor, the tile origins in half-tile steps as level files hold them
// (x to the right, y down the screen). A tile covers x, x + 1 and y, y + 1. Shapes are drawn around x = 0,
// where the mirror image of a tile at x lies at -x - 2.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace levelgen {

using Origin = std::pair<int, int>;  // (x, y)
using Floor = std::set<Origin>;

struct Bounds {
  int min_x = 0, max_x = 0, min_y = 0, max_y = 0;
  int SpanX() const { return max_x - min_x; }
  int SpanY() const { return max_y - min_y; }
};

class Shape {
 public:
  // True when the tile fits on floor f without overlapping a tile of that floor.
  bool CanPlace(int f, Origin o) const;
  // Places the tile when it fits; returns whether it did.
  bool Place(int f, Origin o);
  void Remove(int f, Origin o);
  bool Has(int f, Origin o) const;

  int Floors() const { return int(floors_.size()); }
  const Floor& At(int f) const;
  int Count() const;
  Bounds GroundBounds() const;  // floor 0 only; all zero for an empty ground
  Bounds AllBounds() const;

  // Adds a whole floor on top (tiles that would overlap are skipped).
  void AddFloor(const Floor& floor);
  void DropEmptyTopFloors();

  // Every tile above the ground lies at least partly on a tile of the floor below and inside the ground's box.
  bool Supported() const;
  bool MirrorSymmetric() const;

  // Moved so that the smallest x and y over all floors are 0.
  Shape Normalised() const;
  // A canonical text of the normalised shape, for telling layouts apart.
  std::string Key() const;

  // The level file document: {"width","height","floors","total","data","items"}.
  nlohmann::ordered_json ToDocument() const;

 private:
  std::vector<Floor> floors_;
};

}  // namespace levelgen
