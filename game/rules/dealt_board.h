#pragma once
// A dealt board written as JSON, for tools: {"width","height","floors","tiles":[[f,c,r,face,…],…]}
// in grid coordinates, or the scenario runner's whole `dump` line, whose "controller" carries
// _X_tiles, _Y_tiles and _Floors and whose "tiles" are [f,c,r,face,moveable].
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/rules/board_model.h"

// The board, or nullopt with a one-line reason: sizes beyond what the game can hold (the layout
// limits), entries that are not integers, an origin outside the grid (columns 0 to width − 2, rows
// 1 to height − 1), two tiles on one origin, a face outside 0 to 41.
std::optional<BoardModel> ParseDealtBoard(const nlohmann::ordered_json& doc, std::string* why = nullptr);
