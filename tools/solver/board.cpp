/*
 * Checks a board against its own grid and collects readable complaints instead of stopping at the
 * first one.
 */
#include "tools/solver/board.h"

#include <set>
#include <tuple>

namespace solver {

namespace {

// Reports past this many add nothing a person reads; the count still says how many there were.
constexpr size_t kMaxReported = 20;

std::string Where(const Tile& t) {
  return "tile at floor " + std::to_string(t.f) + ", column " + std::to_string(t.c) + ", row " +
         std::to_string(t.r);
}

}  // namespace

std::vector<std::string> CheckBoard(const Board& board) {
  std::vector<std::string> problems;
  size_t hidden = 0;
  // The list can reach 21 entries: twenty reports and the closing line with the number left out.
  auto report = [&](std::string text) {
    if (problems.size() < kMaxReported) {
      problems.push_back(std::move(text));
    } else {
      ++hidden;
    }
  };
  if (board.width < 2 || board.height < 2 || board.floors < 1) {
    report("grid " + std::to_string(board.width) + " x " + std::to_string(board.height) + " x " +
           std::to_string(board.floors) + " cannot hold a tile");
  }
  std::set<std::tuple<int, int, int>> seen;
  for (const Tile& t : board.tiles) {
    // The second column and the lower row a tile covers must fit too, so the last column and row 0
    // cannot be origins.
    if (t.f < 0 || t.f >= board.floors || t.c < 0 || t.c > board.width - 2 || t.r < 1 ||
        t.r > board.height - 1) {
      report(Where(t) + " lies outside the grid");
      continue;
    }
    // Only equal origins are caught here; tiles that overlap from different origins pass.
    if (!seen.insert({t.f, t.c, t.r}).second) report(Where(t) + " is given twice");
    if (t.face < 0 || t.face >= kFaceCount) report(Where(t) + " has face " + std::to_string(t.face));
  }
  if (hidden > 0) problems.push_back("and " + std::to_string(hidden) + " more");
  return problems;
}

}  // namespace solver
