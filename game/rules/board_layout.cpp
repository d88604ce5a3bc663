#include "game/rules/board_layout.h"

#include "platform/doc/lenient.h"

std::optional<BoardLayout> ReadBoardLayout(const nlohmann::ordered_json& doc, LayoutSource source, std::string* why) {
  auto fail = [&](std::string reason) -> std::optional<BoardLayout> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  BoardLayout b;
  b.width = doc::Int(doc, "width");
  b.height = doc::Int(doc, "height");
  b.floors = doc::Int(doc, "floors");
  int total = doc::Int(doc, "total");
  if (b.width < 0 || b.height < 0 || b.floors < 0 || total < 0) return fail("The board has negative sizes.");
  if (b.width > kMaxColumns || b.height > kMaxRows || b.floors > kMaxFloors)
    return fail("The board is larger than the game can show.");
  if (total > kMaxTiles) return fail("The board has too many tiles.");
  bool dropsLast = source != LayoutSource::Shipped && total % 2 == 1;
  b.total = dropsLast ? total - 1 : total;

  const auto& data = doc::At(doc, "data");
  const auto& items = doc::At(doc, "items");
  // Per floor, which cells hold a tile origin, to find overlaps without a search.
  std::vector<unsigned char> taken(static_cast<size_t>(b.floors) * b.width * b.height, 0);
  int running = 0;
  for (int f = 0; f < b.floors; ++f) {
    int n = doc::Int(items, static_cast<size_t>(f));
    const auto& floor = doc::At(data, static_cast<size_t>(f));
    if (n < 0) return fail("The board has negative sizes.");
    if (static_cast<size_t>(n) > doc::Size(floor)) return fail("The board lists positions it does not hold.");
    if (running + n > total) return fail("The board holds more tiles than it says.");
    for (int i = 0; i < n; ++i) {
      ++running;
      if (running > b.total) continue;  // the dropped last position of an odd count
      const auto& p = doc::At(floor, static_cast<size_t>(i));
      int x = doc::Int(p, size_t{0}), y = doc::Int(p, size_t{1});
      if (x < 0 || y < 0) return fail("The board has negative positions.");
      if (x > b.width - 2 || y > b.height - 2) return fail("A tile lies outside the board.");
      GridPos g{f, x, source == LayoutSource::Shipped ? b.height - 1 - y : y + 1};
      for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr) {
          int c = g.c + dc, r = g.r + dr;
          if (c < 0 || r < 0 || c >= b.width || r >= b.height) continue;
          if (taken[(static_cast<size_t>(f) * b.width + c) * b.height + r]) return fail("Two tiles overlap.");
        }
      taken[(static_cast<size_t>(f) * b.width + g.c) * b.height + g.r] = 1;
      b.positions.push_back(g);
    }
  }
  if (static_cast<int>(b.positions.size()) != b.total) return fail("The board's tile count does not match its tiles.");
  // Without a pair there is nothing to play: such a board would be lost the moment it opens.
  if (b.total < 2) return fail("The board has fewer than two tiles.");
  // Tiles leave two at a time, so an odd count can never be cleared (edited and community boards
  // drop their last position instead).
  if (b.total % 2 != 0) return fail("The board has an odd number of tiles.");
  return b;
}
