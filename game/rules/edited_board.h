#pragma once
// An edited board as a board layout document and back.
//
// The document keeps the board's place in the editor in "offset_x" / "offset_y" (the smallest
// column and row of floor 0) and its positions relative to them; "width" and "height" are the
// bounding box of floor 0 plus one tile. Positions go floor by floor, column ascending and within a
// column row ascending. "floors" counts the floors from 0 up to the first empty one; "total" is
// always even: the last position of an odd count is left out of the document (the tile itself
// stays on the editor's grid).
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/rules/placement.h"

// The document to store for the grid, or nullopt when floor 0 holds no tile, or a single tile that
// the even count would leave out: a board with nothing to play is never written. `existing`, when
// given, is the board's stored document: only the keys above change ("data" and "items" replaced whole), every other key keeps its value and place. Without
// one a new document starts with "published" = "no".
std::optional<nlohmann::ordered_json> EditedBoardDocument(const BoardModel& grid, const nlohmann::ordered_json* existing);

// The tiles a stored document puts on a grid of this shape, in reading order: each position moved
// by the offsets, positions that do not fit the grid (a screen with fewer rows) left out, and a
// second tile on a cell already taken ignored. No placement test: the editor wrote the document.
std::vector<GridPos> EditedBoardTiles(const nlohmann::ordered_json& doc, const BoardModel& shape);
