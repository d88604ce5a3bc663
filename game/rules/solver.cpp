#include "game/rules/solver.h"
#include <algorithm>

#include "game/rules/free_rule.h"
#include "game/rules/order_search.h"
#include "game/rules/pairing_search.h"

// Two searches share the work: the search over move orders finds winning orders of hard boards
// quickly but cannot prove a board lost in reasonable time, the search over pairings proves boards
// lost but is slower to find a way through. They take turns with growing shares, the pairing search
// four times the other's, until one decides.
namespace {
constexpr uint64_t kFirstOrderShare = 200;
constexpr uint64_t kPairingShareFactor = 4;
}  // namespace

const char* ToString(Verdict verdict) {
  switch (verdict) {
    case Verdict::Solvable: return "solvable";
    case Verdict::Unsolvable: return "unsolvable";
    case Verdict::Unknown: break;
  }
  return "unknown";
}

Solution Solve(const BoardModel& b, uint64_t budget) {
  using namespace solver_detail;
  const TileGraph g = BuildGraph(b);
  OrderSearch orders(g);
  PairingSearch pairings(g);
  Solution result;
  const std::vector<std::pair<int, int>>* order = nullptr;
  uint64_t share = kFirstOrderShare;
  for (;;) {
    const uint64_t spent = orders.work() + pairings.work();
    if (spent >= budget) break;
    const uint64_t orderShare = std::min(share, budget - spent);
    if ((result.verdict = orders.Run(orders.work() + orderShare)) != Verdict::Unknown) {
      order = &orders.order();
      break;
    }
    const uint64_t left = budget - std::min(budget, orders.work() + pairings.work());
    if (left == 0) break;
    if ((result.verdict = pairings.Run(pairings.work() + std::min(kPairingShareFactor * share, left))) != Verdict::Unknown) {
      order = &pairings.order();
      break;
    }
    share *= 2;
  }
  result.work = orders.work() + pairings.work();
  if (result.verdict == Verdict::Solvable && order)
    for (auto [x, y] : *order) result.order.push_back({g.pos[x], g.pos[y]});
  return result;
}

bool IsWinningOrder(const BoardModel& b, const std::vector<TilePair>& order) {
  BoardModel board = b;
  int left = board.TileCount();
  for (const TilePair& p : order) {
    if (!board.HoldsTile(p.first) || !board.HoldsTile(p.second) || p.first == p.second) return false;
    if (board.face(p.first) != board.face(p.second) || !CanPair(p.first, p.second)) return false;
    if (!IsFree(board, p.first) || !IsFree(board, p.second)) return false;
    board.Remove(p.first);
    board.Remove(p.second);
    left -= 2;
  }
  return left == 0;
}
