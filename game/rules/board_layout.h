#pragma once
// Reading a board layout document into grid positions, refusing documents that cannot be played.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Shipped level files count rows from the top (grid row = height − 1 − y); edited and community
// boards from the bottom (grid row = y + 1).
enum class LayoutSource { Shipped, Edited, Community };

struct GridPos {
  int f = 0, c = 0, r = 0;
  bool operator==(const GridPos&) const = default;
};

struct BoardLayout {
  int width = 0, height = 0, floors = 0;
  int total = 0;  // tiles in the game, after dropping the last of an odd count (edited and community boards)
  std::vector<GridPos> positions;  // reading order: floors in order, positions of a floor in order
};

// Limits of a playable board; larger documents are refused before anything is allocated from them.
inline constexpr int kMaxColumns = 64, kMaxRows = 64, kMaxFloors = 10, kMaxTiles = 1000;

// The board the document describes, or nullopt with a one-line reason. Refused: a grid larger than
// the limits, more tiles than kMaxTiles, negative numbers, a position outside the grid, two tiles
// overlapping on one floor, a floor listing more positions than it holds, a tile count that
// differs from "total", fewer than two tiles, or an odd count (such boards could never be cleared).
std::optional<BoardLayout> ReadBoardLayout(const nlohmann::ordered_json& doc, LayoutSource source, std::string* why);
