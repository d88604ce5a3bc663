/*
 * Repeats a deal on the same board until it is shown clearable or the tries run out. The two entry
 * points differ only in how they prepare the face list, which they pass as a callable to one
 * shared loop.
 */
#include "game/rules/clearable_deal.h"

#include "game/rules/reshuffle.h"
#include "game/rules/solver.h"

bool ShownClearable(const BoardModel& b, const DealReport& report, uint64_t budget) {
  // With no face given, the order is empty and neither check would say anything about this deal.
  if (report.outcome == DealOutcome::Undealt) return false;
  if (IsWinningOrder(b, report.order)) return true;
  return Solve(b, budget).verdict == Verdict::Solvable;
}

namespace {
template <class Deal>
CheckedDeal DealUntilClearable(BoardModel& b, const ClearableDealLimits& limits, Deal&& deal) {
  CheckedDeal result;
  // The limit is tested after the body, so one deal is made even when tries is 0.
  do {
    result.report = deal();
    ++result.deals;
    result.clearable = ShownClearable(b, result.report, limits.budget);
  } while (!result.clearable && result.report.outcome != DealOutcome::Undealt && result.deals < limits.tries);
  return result;
}
}  // namespace

CheckedDeal DealFirstBoard(BoardModel& b, std::vector<int>& faces, DealerRandom& random, const ClearableDealLimits& limits) {
  return DealUntilClearable(b, limits, [&] {
    faces = BuildFaceList(b.TileCount(), random);
    return AssignTiles(b, faces, random);
  });
}

CheckedDeal RedealBoard(BoardModel& b, std::vector<int>& faces, DealerRandom& random, const ClearableDealLimits& limits) {
  const int tilesLeft = b.TileCount();
  return DealUntilClearable(b, limits, [&] {
    ShufflePairs(faces, tilesLeft, random);
    return AssignTiles(b, faces, random);
  });
}
