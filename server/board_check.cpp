#include "server/board_check.h"

#include "platform/doc/lenient.h"

namespace server {

namespace {

// A layout document nests four deep (object, "data", floor, position); anything much deeper is not a board and is
// refused before the parser builds it.
constexpr int kMaxNesting = 8;

bool NestsTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (char ch : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (ch == '\\') escaped = true;
      else if (ch == '"') inString = false;
      continue;
    }
    if (ch == '"') inString = true;
    else if (ch == '[' || ch == '{') {
      if (++depth > kMaxNesting) return true;
    } else if (ch == ']' || ch == '}') --depth;
  }
  return false;
}

}  // namespace

std::optional<CheckedBoard> CheckCommunityBoard(std::string_view jsonText, std::string* why) {
  auto fail = [&](std::string reason) -> std::optional<CheckedBoard> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  if (jsonText.empty()) return fail("The board is missing.");
  if (jsonText.size() > kMaxBoardTextBytes) return fail("The board is too large.");
  if (NestsTooDeep(jsonText)) return fail("The board is not a layout document.");
  nlohmann::ordered_json doc = nlohmann::ordered_json::parse(jsonText, nullptr, false);
  if (doc.is_discarded()) return fail("The board is not JSON text.");
  if (!doc.is_object()) return fail("The board is not a layout document.");

  // Checked against the limit before the layout is read, so an absurd count costs nothing.
  const int total = doc::Int(doc, "total");
  if (total > kMaxCommunityTiles)
    return fail("The board has more than " + std::to_string(kMaxCommunityTiles) + " tiles.");
  if (total <= 0) return fail("The board has no tiles.");
  if (total % 2 != 0) return fail("The board has an odd number of tiles, so it can never be cleared.");

  std::string reason;
  auto layout = ReadBoardLayout(doc, LayoutSource::Community, &reason);
  if (!layout) return fail(reason);

  nlohmann::ordered_json data = nlohmann::ordered_json::array(), items = nlohmann::ordered_json::array();
  for (int f = 0; f < layout->floors; ++f) data.push_back(nlohmann::ordered_json::array()), items.push_back(0);
  for (const GridPos& p : layout->positions) {
    // Back from grid rows to the document's own rows (community boards count rows from the bottom: r = y + 1).
    data[p.f].push_back({p.c, p.r - 1});
    items[p.f] = items[p.f].get<int>() + 1;
  }
  nlohmann::ordered_json stored;
  stored["width"] = layout->width;
  stored["height"] = layout->height;
  stored["data"] = std::move(data);
  stored["items"] = std::move(items);
  stored["floors"] = layout->floors;
  stored["total"] = layout->total;
  return CheckedBoard{std::move(*layout), stored.dump()};
}

}  // namespace server
