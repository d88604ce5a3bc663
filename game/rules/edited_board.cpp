/*
 * Converts between the editor's grid and a stored document. Writing finds the bounding box of
 * floor 0 and lists each floor's positions relative to its corner; reading adds the offsets back
 * and keeps what fits the given shape. An upper floor that reaches beyond the left or top of that
 * box gets negative positions, which the offsets cancel on the way back.
 */
#include "game/rules/edited_board.h"

#include <algorithm>

#include "platform/doc/lenient.h"

using nlohmann::ordered_json;

std::optional<ordered_json> EditedBoardDocument(const BoardModel& grid, const ordered_json* existing) {
  // The bounding box of floor 0.
  int minX = 100, minY = 100, maxX = 0, maxY = 0;
  for (int x = 0; x < grid.width(); ++x)
    for (int y = 0; y < grid.height(); ++y)
      if (grid.CellAt(0, x, y)) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
      }
  // With floor 0 empty, the box would still hold its starting values of 100 and 0.
  if (TilesOnFloor(grid, 0) == 0 || grid.TileCount() == 1) return std::nullopt;

  ordered_json doc = existing && existing->is_object() ? *existing : ordered_json::object();
  if (!existing || !existing->is_object()) doc["published"] = "no";
  doc["offset_x"] = minX;
  doc["offset_y"] = minY;
  // Outermost origins at columns 4 and 10 give 10 − 4 + 2 = 8, which includes both columns of the
  // last tile.
  doc["width"] = maxX - minX + 2;
  doc["height"] = maxY - minY + 2;

  ordered_json data = ordered_json::array(), items = ordered_json::array();
  int floors = grid.floors(), written = 0;
  for (int f = 0; f < grid.floors(); ++f) {
    ordered_json positions = ordered_json::array();
    for (int x = 0; x < grid.width(); ++x)
      for (int y = 0; y < grid.height(); ++y)
        if (grid.CellAt(f, x, y)) positions.push_back({x - minX, y - minY});
    if (positions.empty()) {
      floors = f;
      break;
    }
    written += static_cast<int>(positions.size());
    // The size must be taken before the next line moves the list away.
    items.push_back(positions.size());
    data.push_back(std::move(positions));
  }
  // An odd count cannot be dealt in pairs: the last position written goes.
  if (written % 2 == 1) {
    ordered_json& last = data.back();
    last.erase(last.size() - 1);
    --written;
    // A floor that loses its only position goes too: counts of 4, 2 and 1 become 4 and 2, with 2
    // floors and a total of 6.
    if (last.empty()) {
      data.erase(data.size() - 1);
      items.erase(items.size() - 1);
      --floors;
    } else {
      items.back() = last.size();
    }
  }
  doc["data"] = std::move(data);
  doc["items"] = std::move(items);
  doc["floors"] = floors;
  doc["total"] = written;
  return doc;
}

std::vector<GridPos> EditedBoardTiles(const ordered_json& doc, const BoardModel& shape) {
  // A scratch board of the same shape records the origins accepted so far and leaves shape
  // untouched.
  BoardModel taken(shape.width(), shape.height(), shape.floors());
  std::vector<GridPos> out;
  int ox = doc::Int(doc, "offset_x"), oy = doc::Int(doc, "offset_y");
  const ordered_json& data = doc::At(doc, "data");
  const ordered_json& items = doc::At(doc, "items");
  for (int f = 0; f < shape.floors(); ++f) {
    const ordered_json& floor = doc::At(data, static_cast<size_t>(f));
    // A count larger than the floor's list reads only what is there.
    size_t n = std::min(static_cast<size_t>(std::max(0, doc::Int(items, static_cast<size_t>(f)))), doc::Size(floor));
    for (size_t i = 0; i < n; ++i) {
      const ordered_json& p = doc::At(floor, i);
      // Adding in long long keeps a very large stored offset from overflowing before the range
      // test.
      long long x = static_cast<long long>(doc::Int(p, size_t{0})) + ox;
      long long y = static_cast<long long>(doc::Int(p, size_t{1})) + oy;
      if (x < 0 || y < 0 || x >= shape.width() - 1 || y >= shape.height() - 1) continue;
      if (taken.CellAt(f, static_cast<int>(x), static_cast<int>(y))) continue;
      SetOrigin(taken, f, static_cast<int>(x), static_cast<int>(y), true);
      out.push_back({f, static_cast<int>(x), static_cast<int>(y)});
    }
  }
  return out;
}
