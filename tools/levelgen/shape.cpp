#include "tools/levelgen/shape.h"

#include <algorithm>
#include <climits>

namespace levelgen {

namespace {

// At returns a reference, so a floor outside the stack needs an object that outlives the call.
const Floor kEmpty;

// While first is true, b holds no real box, so the first origin replaces it; otherwise the default
// zeros would count as a tile at (0, 0). The flag is a reference so that it carries over from
// floor to floor in AllBounds.
Bounds Extend(Bounds b, const Floor& floor, bool& first) {
  for (const auto& [x, y] : floor) {
    if (first) {
      b = {x, x, y, y};
      first = false;
    }
    b.min_x = std::min(b.min_x, x);
    b.max_x = std::max(b.max_x, x);
    b.min_y = std::min(b.min_y, y);
    b.max_y = std::max(b.max_y, y);
  }
  return b;
}

}  // namespace

bool Shape::CanPlace(int f, Origin o) const {
  if (f < 0) return false;
  const Floor& floor = At(f);
  // Tiles overlap when both coordinates are less than 2 apart.
  auto it = floor.lower_bound({o.first - 1, INT_MIN});
  // The set is ordered by x first, so the scan can stop past o.first + 1. For o = (4, 0), a tile
  // at (5, 1) blocks and one at (6, 0) does not.
  for (; it != floor.end() && it->first <= o.first + 1; ++it) {
    if (std::abs(it->second - o.second) < 2) return false;
  }
  return true;
}

bool Shape::Place(int f, Origin o) {
  if (!CanPlace(f, o)) return false;
  // Floors skipped on the way up to f are created empty.
  if (int(floors_.size()) <= f) floors_.resize(size_t(f) + 1);
  floors_[size_t(f)].insert(o);
  return true;
}

void Shape::Remove(int f, Origin o) {
  if (f >= 0 && f < Floors()) floors_[size_t(f)].erase(o);
}

bool Shape::Has(int f, Origin o) const { return At(f).count(o) > 0; }

const Floor& Shape::At(int f) const { return f >= 0 && f < Floors() ? floors_[size_t(f)] : kEmpty; }

int Shape::Count() const {
  int n = 0;
  for (const Floor& f : floors_) n += int(f.size());
  return n;
}

Bounds Shape::GroundBounds() const {
  bool first = true;
  return Extend({}, At(0), first);
}

Bounds Shape::AllBounds() const {
  bool first = true;
  Bounds b;
  for (const Floor& f : floors_) b = Extend(b, f, first);
  return b;
}

// The argument must not refer to one of this shape's own floors, because emplace_back may move
// them.
void Shape::AddFloor(const Floor& floor) {
  const int f = Floors();
  floors_.emplace_back();
  for (const Origin& o : floor) Place(f, o);
  DropEmptyTopFloors();
}

void Shape::DropEmptyTopFloors() {
  while (!floors_.empty() && floors_.back().empty()) floors_.pop_back();
}

bool Shape::Supported() const {
  const Bounds ground = GroundBounds();
  for (int f = 1; f < Floors(); ++f) {
    for (const auto& [x, y] : At(f)) {
      if (x < ground.min_x || x > ground.max_x || y < ground.min_y || y > ground.max_y) return false;
      bool below = false;
      for (int dx = -1; dx <= 1 && !below; ++dx) {
        for (int dy = -1; dy <= 1 && !below; ++dy) below = Has(f - 1, {x + dx, y + dy});
      }
      if (!below) return false;
    }
  }
  return true;
}

bool Shape::MirrorSymmetric() const {
  // Symmetric about the vertical axis through the middle of the box of all floors.
  const Bounds b = AllBounds();
  // A box from x = -4 to 2 gives -2: a tile at -4 needs a partner at 2, and one at -1 is its own
  // mirror image.
  const int sum = b.min_x + b.max_x;  // mirror x -> sum - x
  for (const Floor& floor : floors_) {
    for (const auto& [x, y] : floor) {
      if (!floor.count({sum - x, y})) return false;
    }
  }
  return true;
}

Shape Shape::Normalised() const {
  const Bounds b = AllBounds();
  Shape out;
  out.floors_.resize(floors_.size());
  for (size_t f = 0; f < floors_.size(); ++f) {
    for (const auto& [x, y] : floors_[f]) out.floors_[f].insert({x - b.min_x, y - b.min_y});
  }
  out.DropEmptyTopFloors();
  return out;
}

std::string Shape::Key() const {
  const Shape n = Normalised();
  std::string key;
  for (const Floor& floor : n.floors_) {
    // Tiles at (0, 0) and (2, 0) with one at (1, 0) on top give "0,0;2,0;|1,0;|". The set's order
    // makes the text independent of the order of placing.
    for (const auto& [x, y] : floor) key += std::to_string(x) + "," + std::to_string(y) + ";";
    key += "|";
  }
  return key;
}

nlohmann::ordered_json Shape::ToDocument() const {
  const Shape n = Normalised();
  const Bounds b = n.AllBounds();
  nlohmann::ordered_json doc;
  // A tile also covers the step after its origin: a highest x of 6 needs steps 0 to 7, a width of
  // 8.
  doc["width"] = b.max_x + 2;
  doc["height"] = b.max_y + 2;
  doc["floors"] = n.Floors();
  doc["total"] = n.Count();
  auto data = nlohmann::ordered_json::array();
  auto items = nlohmann::ordered_json::array();
  for (const Floor& floor : n.floors_) {
    auto positions = nlohmann::ordered_json::array();
    // Rows from the top of the screen down, each from the left: the order a person reads the file in.
    std::vector<Origin> sorted(floor.begin(), floor.end());
    std::sort(sorted.begin(), sorted.end(),
              [](const Origin& a, const Origin& b) { return std::pair(a.second, a.first) < std::pair(b.second, b.first); });
    for (const auto& [x, y] : sorted) positions.push_back({x, y});
    data.push_back(positions);
    items.push_back(floor.size());
  }
  doc["data"] = data;
  doc["items"] = items;
  return doc;
}

}  // namespace levelgen
