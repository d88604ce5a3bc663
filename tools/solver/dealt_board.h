#pragma once
// Reading a dealt board from JSON: {"width","height","floors","tiles":[[f,c,r,face,...],...]} in grid
// coordinates, or the headless runner's whole `dump` line, whose "controller" carries _X_tiles, _Y_tiles
// and _Floors and whose "tiles" are [f,c,r,face,moveable].
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/solver/board.h"

namespace solver {

// Boards beyond these sizes are refused before anything is built for them.
inline constexpr int kMaxGridSide = 4096;
inline constexpr int kMaxGridFloors = 1000;
inline constexpr size_t kMaxTiles = 20000;

// The board, or nothing with the reason in *error when the text is not such a board or the board fails
// CheckBoard.
std::optional<Board> ParseDealtBoard(const nlohmann::ordered_json& doc, std::string* error = nullptr);

}  // namespace solver
