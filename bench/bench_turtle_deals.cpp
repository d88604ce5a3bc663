// The solver on 2,000 random deals of the traditional turtle: 36 faces four times each, shuffled
// uniformly over the 144 positions (not the game's dealer), each solved as tesselane-solve solves a
// board (with its default budget). Reports how many cannot be cleared, how many stayed undecided, and the
// median, 99th percentile and slowest time of one deal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "game/rules/classic_layouts.h"
#include "game/rules/dealer_random.h"
#include "game/rules/solver.h"

namespace {

BoardModel UniformTurtleDeal(SeededDealerRandom& random) {
  BoardModel b = TurtleLayout();
  std::vector<int> faces;
  for (int f = 0; f < 36; ++f) faces.insert(faces.end(), 4, f);
  for (size_t i = faces.size() - 1; i > 0; --i) std::swap(faces[i], faces[static_cast<size_t>(random.Below(static_cast<int>(i) + 1))]);
  const auto tiles = b.Tiles();
  for (size_t i = 0; i < tiles.size(); ++i) b.set_face(tiles[i], faces[i]);
  return b;
}

void BM_TurtleDeals(benchmark::State& state) {
  const int deals = static_cast<int>(state.range(0));
  std::vector<double> ms;
  int unsolvable = 0, unknown = 0, wrongOrders = 0;
  for (auto _ : state) {
    SeededDealerRandom random(2026);
    ms.clear();
    unsolvable = unknown = wrongOrders = 0;
    for (int i = 0; i < deals; ++i) {
      const BoardModel b = UniformTurtleDeal(random);
      const auto start = std::chrono::steady_clock::now();
      const Solution s = Solve(b, kDecideBudget);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      unsolvable += s.verdict == Verdict::Unsolvable;
      unknown += s.verdict == Verdict::Unknown;
      wrongOrders += s.verdict == Verdict::Solvable && !IsWinningOrder(b, s.order);
    }
  }
  std::sort(ms.begin(), ms.end());
  state.counters["deals"] = deals;
  state.counters["unsolvable"] = unsolvable;
  state.counters["unsolvable_pct"] = 100.0 * unsolvable / deals;
  state.counters["unknown"] = unknown;
  state.counters["wrong_orders"] = wrongOrders;
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
  state.counters["worst_ms"] = ms.back();
}
BENCHMARK(BM_TurtleDeals)->Arg(2000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
