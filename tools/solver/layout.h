#pragma once
// Board layout documents (the JSON of level files, edited and community boards) read as the game reads them.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/solver/board.h"

namespace solver {

// Where a document comes from decides how its rows map to grid rows.
enum class Source {
  kShipped,  // level files: grid row = height - 1 - y (their rows are flipped)
  kEdited,   // edited and community boards: grid row = y + 1; an odd total drops the last position
};

// The tiles the game places for this document, at grid origins, all with face 0. Integers are read as the
// game reads them: a number or a text holding a decimal integer, anything missing as 0. No board (and the
// reason in *error) when a position would land outside the grid, two positions share an origin on one floor,
// or a floor names more positions than it holds.
std::optional<Board> FromLayout(const nlohmann::ordered_json& doc, Source source, std::string* error = nullptr);

// What keeps a document from being a sound level file: sizes not positive, more than 10 floors, "items"
// or "data" shorter than the floors, a floor naming more positions than it holds, positions outside
// 0 <= x <= width - 2, 0 <= y <= height - 2, two tiles of one floor overlapping (columns and rows both
// less than 2 apart), a total that is odd or differs from the sum of "items". Empty when sound.
std::vector<std::string> ValidateLayout(const nlohmann::ordered_json& doc);

// The game's lenient integer read: a number, or a text that holds a decimal integer; anything else 0.
int ReadInt(const nlohmann::ordered_json& value);

}  // namespace solver
