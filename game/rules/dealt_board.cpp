/*
 * Turns a JSON document into a board, checking as it goes: the grid sizes first, because the tile
 * positions are judged against them, then each tile just before it is placed. The first problem
 * ends the parse with a reason, and the partly filled board is dropped.
 */
#include "game/rules/dealt_board.h"

#include <limits>

namespace {

using Json = nlohmann::ordered_json;

// Writes to out only on success. A number written as 3.0 is a float to the JSON library and is
// refused.
bool AsInt(const Json& value, int* out) {
  if (value.is_number_integer()) {
    const auto v = value.get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    *out = static_cast<int>(v);
    return true;
  }
  if (value.is_number_unsigned()) {
    const auto v = value.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
    *out = static_cast<int>(v);
    return true;
  }
  return false;
}

std::string Where(int f, int c, int r) {
  return "the tile at floor " + std::to_string(f) + ", column " + std::to_string(c) + ", row " + std::to_string(r);
}

}  // namespace

std::optional<BoardModel> ParseDealtBoard(const Json& doc, std::string* why) {
  auto fail = [&](std::string reason) -> std::optional<BoardModel> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  if (!doc.is_object()) return fail("expected a JSON object");
  // The runner's dump keeps the grid size among the controller's fields.
  const bool dump = doc.contains("controller");
  // The key is known to exist here, which a lookup on a const document needs, as it cannot insert
  // a missing one.
  const Json& sizes = dump ? doc["controller"] : doc;
  if (!sizes.is_object()) return fail("\"controller\" is not an object");
  const char* keys[3] = {"width", "height", "floors"};
  if (dump) keys[0] = "_X_tiles", keys[1] = "_Y_tiles", keys[2] = "_Floors";
  const int limits[3] = {kMaxColumns, kMaxRows, kMaxFloors};
  int size[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    auto it = sizes.find(keys[i]);
    if (it == sizes.end() || !AsInt(*it, &size[i])) return fail(std::string("\"") + keys[i] + "\" is not an integer");
    if (size[i] < 1 || size[i] > limits[i])
      return fail(std::string("\"") + keys[i] + "\" must lie between 1 and " + std::to_string(limits[i]));
  }
  auto tiles = doc.find("tiles");
  if (tiles == doc.end() || !tiles->is_array()) return fail("\"tiles\" is not an array");
  if (tiles->size() > static_cast<size_t>(kMaxTiles)) return fail("more than " + std::to_string(kMaxTiles) + " tiles");

  BoardModel b(size[0], size[1], size[2]);
  for (size_t i = 0; i < tiles->size(); ++i) {
    const Json& entry = (*tiles)[i];
    int f = 0, c = 0, r = 0, face = 0;
    // The size test comes first so that a shorter array is not read past its end. Elements after
    // the fourth are ignored, such as the flag in a dump.
    if (!entry.is_array() || entry.size() < 4 || !AsInt(entry[0], &f) || !AsInt(entry[1], &c) || !AsInt(entry[2], &r) ||
        !AsInt(entry[3], &face))
      return fail("tile " + std::to_string(i) + " is not [floor, column, row, face, …] in integers");
    // On a grid 30 wide and 17 high, columns 0 to 28 and rows 1 to 16 pass.
    if (f < 0 || f >= b.floors() || c < 0 || c > b.width() - 2 || r < 1 || r > b.height() - 1)
      return fail(Where(f, c, r) + " lies outside the grid");
    // Reading the cell relies on the range test above.
    if (b.cell(f, c, r) != kEmptyCell) return fail(Where(f, c, r) + " is given twice");
    if (face < 0 || face >= kFaceCount) return fail(Where(f, c, r) + " has face " + std::to_string(face));
    b.Place({f, c, r}, face);
  }
  return b;
}
