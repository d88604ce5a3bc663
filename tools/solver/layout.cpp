/*
 * Reads level documents in two ways: FromLayout builds a Board and gives up at the first position
 * it cannot use, while ValidateLayout goes on through the document and lists its problems. Both
 * read through Member, Element and ReadInt, which turn absent values into null and then 0, so
 * lookups can be chained without a test at each step. FromLayout converts rows to the board's
 * direction; ValidateLayout works on x and y as written.
 */
#include "tools/solver/layout.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <utility>

namespace solver {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxFloors = 10;
constexpr size_t kMaxReported = 20;

// The static null gives callers a reference that outlives the call. Passed on, it reads as 0 in
// ReadInt and as length 0 in Length.
const Json& Member(const Json& doc, const char* key) {
  static const Json missing;
  if (!doc.is_object()) return missing;
  auto it = doc.find(key);
  return it == doc.end() ? missing : *it;
}

const Json& Element(const Json& array, size_t i) {
  static const Json missing;
  return array.is_array() && i < array.size() ? array[i] : missing;
}

size_t Length(const Json& value) { return value.is_array() ? value.size() : 0; }

// Positions one floor reads: the first items[f] of data[f].
struct FloorSpan {
  int items = 0;
  size_t held = 0;
};

// items is the count the document names and held the number of positions it contains; the two may
// disagree, and the callers compare them.
FloorSpan Span(const Json& doc, size_t floor) {
  return {ReadInt(Element(Member(doc, "items"), floor)), Length(Element(Member(doc, "data"), floor))};
}

}  // namespace

// Values of other types give 0, so a caller cannot tell an absent number from a real 0. A float is
// cut towards zero, 3.9 to 3; the string "+7" gives 7 and "7a" gives 0.
int ReadInt(const Json& value) {
  if (value.is_number_integer()) {
    const auto v = value.get<int64_t>();
    return v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max() ? 0 : int(v);
  }
  if (value.is_number_unsigned()) {
    const auto v = value.get<uint64_t>();
    return v > uint64_t(std::numeric_limits<int>::max()) ? 0 : int(v);
  }
  if (value.is_number_float()) {
    const double v = value.get<double>();
    // 2e9 lies just below the largest int, so the conversion cannot overflow.
    return std::isfinite(v) && std::fabs(v) < 2e9 ? int(v) : 0;
  }
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    int v = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars accepts a minus sign but no plus, so the plus is stepped over here.
    if (begin != end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, v);
    return ec == std::errc() && ptr == end ? v : 0;
  }
  return 0;
}

std::optional<Board> FromLayout(const Json& doc, Source source, std::string* error) {
  auto fail = [&](std::string text) -> std::optional<Board> {
    if (error) *error = std::move(text);
    return std::nullopt;
  };
  if (!doc.is_object()) return fail("the document is not a JSON object");
  Board board;
  board.width = ReadInt(Member(doc, "width"));
  board.height = ReadInt(Member(doc, "height"));
  board.floors = ReadInt(Member(doc, "floors"));
  int total = ReadInt(Member(doc, "total"));
  // An edited board with an odd count loses its last position in reading order.
  const bool drop_odd = source == Source::kEdited && total % 2 != 0;
  if (drop_odd) total -= 1;

  // Floors without an "items" entry read 0 positions, so the loop need not run past that array.
  const size_t floors = std::min<size_t>(board.floors < 0 ? 0 : size_t(board.floors), Length(Member(doc, "items")));
  std::set<std::tuple<int, int, int>> taken;
  int running = 0;
  for (size_t f = 0; f < floors; ++f) {
    const FloorSpan span = Span(doc, f);
    // The sign is tested before the cast, because a negative count would become a huge size_t.
    // Such a count passes and reads nothing. The test also keeps the indexing of positions below
    // in range.
    if (span.items > 0 && size_t(span.items) > span.held) {
      return fail("floor " + std::to_string(f) + " names " + std::to_string(span.items) + " positions but holds " +
                  std::to_string(span.held));
    }
    const Json& positions = Element(Member(doc, "data"), f);
    for (int i = 0; i < span.items; ++i) {
      ++running;
      // running counts across floors: a total of 7 becomes 6, and positions from the seventh on
      // are skipped, whichever floor they are on. Skipped positions are not checked against the
      // grid either.
      if (drop_odd && running > total) continue;
      const Json& pos = positions[size_t(i)];
      const int x = ReadInt(Element(pos, 0));
      const int y = ReadInt(Element(pos, 1));
      // A layout's y is the upper of the tile's two rows counted down the screen, while r is the
      // higher-numbered of its two grid rows. With a height of 10, a shipped y of 0 becomes row 9
      // and 8 becomes row 1; for the other source, 0 becomes row 1 and 8 row 9.
      Tile tile{int(f), x, source == Source::kShipped ? board.height - 1 - y : y + 1, 0};
      if (tile.c < 0 || tile.c > board.width - 2 || tile.r < 1 || tile.r > board.height - 1) {
        return fail("floor " + std::to_string(f) + " position [" + std::to_string(x) + "," + std::to_string(y) +
                    "] lies outside the " + std::to_string(board.width) + " x " + std::to_string(board.height) +
                    " grid");
      }
      // Only equal origins are refused; ValidateLayout is the one that looks for partial overlaps.
      if (!taken.insert({tile.f, tile.c, tile.r}).second) {
        return fail("floor " + std::to_string(f) + " position [" + std::to_string(x) + "," + std::to_string(y) +
                    "] is given twice");
      }
      board.tiles.push_back(tile);
    }
  }
  return board;
}

std::vector<std::string> ValidateLayout(const Json& doc) {
  std::vector<std::string> problems;
  size_t hidden = 0;
  auto report = [&](std::string text) {
    if (problems.size() < kMaxReported) {
      problems.push_back(std::move(text));
    } else {
      ++hidden;
    }
  };
  if (!doc.is_object()) return {"the document is not a JSON object"};

  const int width = ReadInt(Member(doc, "width"));
  const int height = ReadInt(Member(doc, "height"));
  const int floors = ReadInt(Member(doc, "floors"));
  const int total = ReadInt(Member(doc, "total"));
  if (width <= 0 || height <= 0 || floors <= 0) {
    report("width, height and floors must be positive, not " + std::to_string(width) + ", " +
           std::to_string(height) + ", " + std::to_string(floors));
  }
  if (floors > kMaxFloors) report(std::to_string(floors) + " floors, more than " + std::to_string(kMaxFloors));
  if (total % 2 != 0) report("total " + std::to_string(total) + " is odd");

  // The clamp bounds the work for a document that names a huge number of floors and turns a
  // negative number into 0. Floors past the tenth are not looked into.
  const size_t read_floors = std::clamp(floors, 0, kMaxFloors);
  if (Length(Member(doc, "items")) < read_floors) report("\"items\" has fewer entries than floors");
  if (Length(Member(doc, "data")) < read_floors) report("\"data\" has fewer entries than floors");

  // Ten counts near the largest int would overflow an int.
  long long sum = 0;
  for (size_t f = 0; f < read_floors; ++f) {
    const FloorSpan span = Span(doc, f);
    const std::string floor = "floor " + std::to_string(f);
    if (span.items < 0) report(floor + " has a negative item count");
    if (span.items > 0 && size_t(span.items) > span.held) {
      report(floor + " names " + std::to_string(span.items) + " positions but holds " + std::to_string(span.held));
    }
    // Adds the count as named even when fewer positions are held, so a short floor does not by
    // itself cause a second report about the total.
    sum += std::max(span.items, 0);
    // A count that was too high has been reported above; the smaller number keeps the loop within
    // the array.
    const size_t read = std::min(size_t(std::max(span.items, 0)), span.held);
    const Json& positions = Element(Member(doc, "data"), f);
    std::map<std::pair<int, int>, size_t> at;  // origin -> position index, for the overlap test
    for (size_t i = 0; i < read; ++i) {
      const Json& pos = positions[i];
      const int x = ReadInt(Element(pos, 0));
      const int y = ReadInt(Element(pos, 1));
      const std::string where = floor + " position [" + std::to_string(x) + "," + std::to_string(y) + "]";
      if (Length(pos) != 2) report(where + " is not a pair of numbers");
      // The limit height - 2 for y matches row height - 1 in FromLayout, since a tile also covers
      // y + 1.
      if (x < 0 || x > width - 2 || y < 0 || y > height - 2) {
        report(where + " lies outside the " + std::to_string(width) + " x " + std::to_string(height) + " grid");
      }
      // Two tiles overlap when both their columns and their rows are less than 2 apart.
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          // The map holds earlier positions only, so an overlap is reported at the later tile.
          // With (4, 2) stored, (5, 3) finds it at dx = -1 and dy = -1; offset 0, 0 catches a
          // repeated origin.
          if (auto it = at.find({x + dx, y + dy}); it != at.end()) {
            report(where + " overlaps position " + std::to_string(it->second) + " of its floor");
          }
        }
      }
      // For a repeated origin the first index stays, and later reports name that one.
      at.emplace(std::pair{x, y}, i);
    }
  }
  if (sum != total) report("total " + std::to_string(total) + " differs from the sum of items " + std::to_string(sum));
  if (hidden > 0) problems.push_back("and " + std::to_string(hidden) + " more");
  return problems;
}

}  // namespace solver
