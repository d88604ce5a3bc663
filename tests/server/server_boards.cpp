#include "server_boards.h"

#include <sstream>

#include "platform/doc/json_text.h"
#include "server_under_test.h"

using nlohmann::ordered_json;

namespace {

ordered_json Document(int width, int height, const std::vector<std::vector<std::pair<int, int>>>& floors) {
  ordered_json data = ordered_json::array(), items = ordered_json::array();
  int total = 0;
  for (const auto& floor : floors) {
    ordered_json positions = ordered_json::array();
    for (auto [x, y] : floor) positions.push_back({std::to_string(x), std::to_string(y)});
    data.push_back(positions);
    items.push_back(std::to_string(floor.size()));
    total += static_cast<int>(floor.size());
  }
  return ordered_json{{"published", "no"},
                      {"offset_x", "3"},
                      {"offset_y", "2"},
                      {"width", std::to_string(width)},
                      {"height", std::to_string(height)},
                      {"data", data},
                      {"items", items},
                      {"floors", std::to_string(floors.size())},
                      {"total", std::to_string(total)}};
}

}  // namespace

std::string GameText(const ordered_json& doc) { return doc::WriteJsonText(doc); }

ordered_json RowBoard(int n) {
  std::vector<std::pair<int, int>> row;
  for (int i = 0; i < n; ++i) row.push_back({2 * i, 0});
  return Document(2 * n, 2, {row});
}

ordered_json GridBoard(int n) {
  std::vector<std::pair<int, int>> floor;
  for (int i = 0; i < n; ++i) floor.push_back({2 * (i % 10), 2 * (i / 10)});
  return Document(20, 2 * ((n + 9) / 10), {floor});
}

ordered_json TowerBoard() { return Document(8, 2, {{{0, 0}, {2, 0}, {4, 0}, {6, 0}}, {{1, 0}, {3, 0}}}); }

std::string SavePath(const std::string& text) { return "/mahjong/save_mahjong.php?json=" + Escaped(text); }

std::vector<int64_t> ListedIds(const ServerUnderTest& s, const std::string& category) {
  std::vector<int64_t> ids;
  auto list = s.Get("/mahjong/getcommunityboards.php?cat=" + category).json();
  if (list.contains("data"))
    for (const auto& e : list["data"]) ids.push_back(e["id"].get<int64_t>());
  return ids;
}

int64_t PlayedOf(const ServerUnderTest& s, int64_t id) {
  auto list = s.Get("/mahjong/getcommunityboards.php?cat=latest").json();
  if (list.contains("data"))
    for (const auto& e : list["data"])
      if (e["id"] == id) return e["played"].get<int64_t>();
  return -1;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}
