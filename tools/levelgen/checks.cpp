#include "tools/levelgen/checks.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "game/rules/dealer.h"
#include "game/rules/dealer_random.h"
#include "game/rules/free_rule.h"
#include "game/rules/solver.h"

namespace levelgen {

BoardModel ToBoard(const Shape& shape) {
  // Level files count rows from the top: grid row = height − 1 − y.
  const nlohmann::ordered_json doc = shape.ToDocument();
  const int height = doc["height"].get<int>();
  BoardModel board(doc["width"].get<int>(), height, doc["floors"].get<int>());
  for (int f = 0; f < board.floors(); ++f)
    for (const auto& p : doc["data"][static_cast<size_t>(f)]) board.Place({f, p[0].get<int>(), height - 1 - p[1].get<int>()});
  return board;
}

bool MakeEven(Shape& shape) {
  if (shape.Count() % 2 == 0) return true;
  const Bounds all = shape.AllBounds();
  // A mirror-symmetric shape with an odd count has an odd number of tiles on its axis; changing one of those
  // keeps the symmetry.
  const bool has_axis = (all.min_x + all.max_x) % 2 == 0;
  const int axis = (all.min_x + all.max_x) / 2;
  auto bare = [&](int f, const Origin& o) {
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (shape.Has(f + 1, {o.first + dx, o.second + dy})) return false;
      }
    }
    return true;
  };
  auto remove_bare = [&](bool on_axis, int lowest_floor) {
    for (int f = shape.Floors() - 1; f >= lowest_floor; --f) {
      for (const Origin& o : shape.At(f)) {
        if ((!on_axis || o.first == axis) && bare(f, o)) {
          shape.Remove(f, o);
          shape.DropEmptyTopFloors();
          return true;
        }
      }
    }
    return false;
  };
  if (has_axis) {
    // Best: lift off an upper tile on the axis; next: cap the highest bare axis tile with one more tile; a
    // gap in the ground is the last resort.
    if (remove_bare(true, 1)) return true;
    // The cap goes on the bare axis tile nearest the middle of the highest floor that has one.
    const Bounds ground = shape.GroundBounds();
    const int middle = ground.min_y + ground.max_y;  // twice the middle row
    for (int f = shape.Floors() - 1; f >= 0; --f) {
      const Origin* best = nullptr;
      for (const Origin& o : shape.At(f)) {
        if (o.first != axis || !bare(f, o)) continue;
        if (!best || std::abs(2 * o.second - middle) < std::abs(2 * best->second - middle)) best = &o;
      }
      if (best && f + 1 < kMaxFloors) {
        const Origin cap = *best;
        if (shape.Place(f + 1, cap)) return true;
      }
    }
    if (remove_bare(true, 0)) return true;
  }
  return remove_bare(false, 1) || remove_bare(false, 0);
}

bool PassesLayoutChecks(const Shape& shape, const Screen& screen, std::string* why) {
  auto fail = [&](const char* text) {
    if (why) *why = text;
    return false;
  };
  const int n = shape.Count();
  if (n % 2 != 0) return fail("odd tile count");
  if (n < 2 || n > kMaxTiles) return fail("tile count out of range");
  if (shape.Floors() > kMaxFloors) return fail("too many floors");
  const Bounds b = shape.Normalised().AllBounds();
  if (b.max_x + 2 > kMaxGrid || b.max_y + 2 > kMaxGrid) return fail("grid too large");
  if (!shape.Supported()) return fail("a tile floats");
  if (!FitsScreen(shape, screen)) return fail("tiles too small on screen");
  if (FreeTiles(ToBoard(shape)).size() < 2) return fail("fewer than two free tiles");
  return true;
}

bool LooksGood(const Shape& shape, std::string* why) {
  auto fail = [&](const char* text) {
    if (why) *why = text;
    return false;
  };
  const Floor& ground = shape.At(0);
  if (ground.empty()) return fail("no ground");
  // Tiles belong together when the gap between them is at most one tile.
  std::vector<Origin> tiles(ground.begin(), ground.end());
  std::vector<char> reached(tiles.size(), 0);
  std::vector<size_t> todo = {0};
  reached[0] = 1;
  size_t seen = 1;
  while (!todo.empty()) {
    const Origin o = tiles[todo.back()];
    todo.pop_back();
    for (size_t j = 0; j < tiles.size(); ++j) {
      if (!reached[j] && std::abs(tiles[j].first - o.first) <= 4 && std::abs(tiles[j].second - o.second) <= 4) {
        reached[j] = 1;
        ++seen;
        todo.push_back(j);
      }
    }
  }
  if (seen != tiles.size()) return fail("ground in pieces");
  const Bounds b = shape.GroundBounds();
  const double width = (b.SpanX() + 2) * 2.9, height = (b.SpanY() + 2) * 4.1;
  if (width < 3 * 5.8 || height < 2 * 8.2) return fail("too narrow");
  if (width / height > 3.5 || height / width > 2.2) return fail("too thin");
  return true;
}

DealStats SampleDeals(const Shape& shape, int deals, uint64_t seed, uint64_t budget) {
  DealStats stats;
  const BoardModel layout = ToBoard(shape);
  SeededDealerRandom random(seed);
  for (int i = 0; i < deals; ++i) {
    BoardModel board = layout;
    const std::vector<int> faces = BuildFaceList(board.TileCount(), random);
    const DealOutcome outcome = AssignTiles(board, faces, random).outcome;
    ++stats.deals;
    if (outcome == DealOutcome::Undealt) {
      ++stats.undealt;
      continue;
    }
    if (outcome != DealOutcome::Dealt) ++stats.stuck;
    const Solution solution = Solve(board, budget);
    if (solution.verdict == Verdict::Solvable) ++stats.clearable;
    if (solution.verdict == Verdict::Unknown) ++stats.unknown;
  }
  return stats;
}

}  // namespace levelgen
