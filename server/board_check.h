#pragma once
// Deciding whether an uploaded board can be played, with the checks the game itself makes on a downloaded board
// (grid limits, every position inside the grid, no two tiles overlapping on a floor, as many tiles as "total"
// says) plus what only the service refuses: an odd or zero tile count, and more tiles than the editor can lay.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/rules/board_layout.h"

namespace server {

// The editor never lays more tiles than this.
inline constexpr int kMaxCommunityTiles = 164;
// A board text longer than this is refused before it is parsed (a 164-tile board in the game's JSON text form is
// about 3 kB).
inline constexpr size_t kMaxBoardTextBytes = 16 * 1024;

struct CheckedBoard {
  BoardLayout layout;
  // The document as stored and served: "width", "height", "data", "items", "floors" and "total" as numbers,
  // each floor's positions cut to its "items" count; nothing else of the upload is kept.
  std::string document;
};

// The board in `jsonText` (numbers as JSON numbers or quoted decimal texts, as the game writes them), or nullopt
// and a one-line reason for the player.
std::optional<CheckedBoard> CheckCommunityBoard(std::string_view jsonText, std::string* why);

}  // namespace server
