/*
 * Turns a JSON document into a Board, accepting two forms told apart by a "controller" member.
 * Sizes are read and limited first, then the tile list, and CheckBoard decides last. The first
 * failure ends the parse and leaves its text in *error when error is not null.
 */
#include "tools/solver/dealt_board.h"

#include <limits>

namespace solver {

namespace {

using Json = nlohmann::ordered_json;

// Takes whole numbers only: 3.0 or "3" is refused, and *out stays unchanged on a refusal.
bool AsInt(const Json& value, int* out) {
  if (value.is_number_integer()) {
    const auto v = value.get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    *out = int(v);
    return true;
  }
  if (value.is_number_unsigned()) {
    const auto v = value.get<uint64_t>();
    if (v > uint64_t(std::numeric_limits<int>::max())) return false;
    *out = int(v);
    return true;
  }
  return false;
}

}  // namespace

std::optional<Board> ParseDealtBoard(const Json& doc, std::string* error) {
  auto fail = [&](std::string text) -> std::optional<Board> {
    if (error) *error = std::move(text);
    return std::nullopt;
  };
  if (!doc.is_object()) return fail("expected a JSON object");

  // The runner's dump keeps the grid size among the controller's fields.
  const bool dump = doc.contains("controller");
  // operator[] on a const document needs the key to exist, hence the contains test before it.
  const Json& sizes = dump ? doc["controller"] : doc;
  if (!sizes.is_object()) return fail("\"controller\" is not an object");
  const char* keys[3] = {"width", "height", "floors"};
  if (dump) {
    keys[0] = "_X_tiles";
    keys[1] = "_Y_tiles";
    keys[2] = "_Floors";
  }
  Board board;
  int* fields[3] = {&board.width, &board.height, &board.floors};
  const int limits[3] = {kMaxGridSide, kMaxGridSide, kMaxGridFloors};
  for (int i = 0; i < 3; ++i) {
    auto it = sizes.find(keys[i]);
    if (it == sizes.end() || !AsInt(*it, fields[i])) return fail(std::string("\"") + keys[i] + "\" is not an integer");
    if (*fields[i] < 1 || *fields[i] > limits[i]) {
      return fail(std::string("\"") + keys[i] + "\" must lie between 1 and " + std::to_string(limits[i]));
    }
  }

  auto tiles = doc.find("tiles");
  if (tiles == doc.end() || !tiles->is_array()) return fail("\"tiles\" is not an array");
  if (tiles->size() > kMaxTiles) return fail("more than " + std::to_string(kMaxTiles) + " tiles");
  board.tiles.reserve(tiles->size());
  for (size_t i = 0; i < tiles->size(); ++i) {
    const Json& entry = (*tiles)[i];
    Tile t;
    // The size test comes first so that the indexing after it stays in range. Values past the
    // fourth are ignored.
    if (!entry.is_array() || entry.size() < 4 || !AsInt(entry[0], &t.f) || !AsInt(entry[1], &t.c) ||
        !AsInt(entry[2], &t.r) || !AsInt(entry[3], &t.face)) {
      return fail("tile " + std::to_string(i) + " is not [floor, column, row, face, ...] in integers");
    }
    board.tiles.push_back(t);
  }
  // A side of 1 passes the limits above and is refused here, because a tile needs 2. Only the
  // first problem is passed on.
  if (auto problems = CheckBoard(board); !problems.empty()) return fail(problems.front());
  return board;
}

}  // namespace solver
