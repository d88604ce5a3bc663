#pragma once
// Boards and requests as the game makes them, for the tests that speak to a running service.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class ServerUnderTest;

// The game's JSON text form of a document (every value quoted), as its upload sends it.
std::string GameText(const nlohmann::ordered_json& doc);
// The editor's document for `n` tiles side by side on floor 0.
nlohmann::ordered_json RowBoard(int n);
// `n` tiles on floor 0 in rows of ten.
nlohmann::ordered_json GridBoard(int n);
// Four tiles on floor 0 and two on floor 1, half a tile in.
nlohmann::ordered_json TowerBoard();

// The board save request for this board text.
std::string SavePath(const std::string& text);
std::vector<int64_t> ListedIds(const ServerUnderTest& s, const std::string& category);
// The play count the "latest" list shows for the board, or -1 when it is not listed.
int64_t PlayedOf(const ServerUnderTest& s, int64_t id);
std::vector<std::string> SplitLines(const std::string& text);
