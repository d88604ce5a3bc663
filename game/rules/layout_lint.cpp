/*
 * Checks a layout document and collects its problems as text instead of stopping at the first; an
 * empty result means none was found. Declared sizes, total and floor counts are compared with what
 * the document holds, then each position read is tested against the grid and against earlier ones
 * on its floor.
 */
#include "game/rules/layout_lint.h"

#include <algorithm>
#include <map>
#include <utility>

#include "game/rules/board_layout.h"
#include "platform/doc/lenient.h"

namespace {
// Reports past this many add nothing a person reads; the count still says how many there were.
constexpr size_t kMaxReported = 20;
}  // namespace

std::vector<std::string> ValidateLayout(const nlohmann::ordered_json& doc) {
  std::vector<std::string> problems;
  size_t hidden = 0;
  auto report = [&](std::string text) {
    if (problems.size() < kMaxReported) problems.push_back(std::move(text));
    else ++hidden;
  };
  if (!doc.is_object()) return {"the document is not a JSON object"};

  const int width = doc::Int(doc, "width");
  const int height = doc::Int(doc, "height");
  const int floors = doc::Int(doc, "floors");
  const int total = doc::Int(doc, "total");
  if (width <= 0 || height <= 0 || floors <= 0)
    report("width, height and floors must be positive, not " + std::to_string(width) + ", " + std::to_string(height) +
           ", " + std::to_string(floors));
  if (floors > kMaxFloors) report(std::to_string(floors) + " floors, more than " + std::to_string(kMaxFloors));
  // Comparing with 0 also catches negative odd totals, whose remainder is −1.
  if (total % 2 != 0) report("total " + std::to_string(total) + " is odd");

  const auto& items = doc::At(doc, "items");
  const auto& data = doc::At(doc, "data");
  // Keeps a negative or oversized floor count, already reported above, from driving the loop
  // below.
  const size_t readFloors = static_cast<size_t>(std::clamp(floors, 0, kMaxFloors));
  // Anything but an array counts as empty, because size() answers for other JSON values too.
  auto length = [](const nlohmann::ordered_json& v) { return v.is_array() ? v.size() : size_t{0}; };
  if (length(items) < readFloors) report("\"items\" has fewer entries than floors");
  if (length(data) < readFloors) report("\"data\" has fewer entries than floors");

  long long sum = 0;
  for (size_t f = 0; f < readFloors; ++f) {
    const int count = doc::Int(items, f);
    const auto& positions = doc::At(data, f);
    const size_t held = length(positions);
    const std::string floor = "floor " + std::to_string(f);
    if (count < 0) report(floor + " has a negative item count");
    if (count > 0 && static_cast<size_t>(count) > held)
      report(floor + " names " + std::to_string(count) + " positions but holds " + std::to_string(held));
    // Adds the declared count, not the number held, so a list that is too short does not also show
    // up as a wrong total.
    sum += std::max(count, 0);
    // A floor that names 5 positions and holds 3 has 3 examined, and so has one that names 3 and
    // holds 5.
    const size_t read = std::min(static_cast<size_t>(std::max(count, 0)), held);
    std::map<std::pair<int, int>, size_t> at;  // origin → position index, for the overlap test
    for (size_t i = 0; i < read; ++i) {
      const auto& pos = doc::At(positions, i);
      const int x = doc::Int(pos, size_t{0});
      const int y = doc::Int(pos, size_t{1});
      const std::string where = floor + " position [" + std::to_string(x) + "," + std::to_string(y) + "]";
      if (!pos.is_array() || pos.size() != 2) report(where + " is not a pair of numbers");
      // In a grid 10 wide, x may run from 0 to 8, since the tile also covers column x + 1.
      if (x < 0 || x > width - 2 || y < 0 || y > height - 2)
        report(where + " lies outside the " + std::to_string(width) + " x " + std::to_string(height) + " grid");
      // Two tiles overlap when both their columns and their rows are less than 2 apart.
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
          if (auto it = at.find({x + dx, y + dy}); it != at.end())
            report(where + " overlaps position " + std::to_string(it->second) + " of its floor");
      // Added after the search, so a position does not meet itself and an overlap is reported from
      // the later position. When an origin repeats, emplace keeps the first index.
      at.emplace(std::pair{x, y}, i);
    }
  }
  if (sum != total) report("total " + std::to_string(total) + " differs from the sum of items " + std::to_string(sum));
  // Bypasses report(), which would only count this line, as the list is already full.
  if (hidden > 0) problems.push_back("and " + std::to_string(hidden) + " more");
  return problems;
}
