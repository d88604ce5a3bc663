// The board solver on 144-tile boards dealt as the game deals them, one benchmark per deal.
#include <benchmark/benchmark.h>

#include "game/rules/classic_layouts.h"
#include "game/rules/dealer.h"
#include "game/rules/dealer_random.h"
#include "game/rules/solver.h"

namespace {

void BM_SolveTurtle(benchmark::State& state) {
  BoardModel board = TurtleLayout();
  SeededDealerRandom random(uint64_t(state.range(0)));
  AssignTiles(board, BuildFaceList(board.TileCount(), random), random);
  Solution solution;
  for (auto _ : state) {
    solution = Solve(board, 2'000'000);
    benchmark::DoNotOptimize(solution.order.data());
  }
  state.counters["work"] = double(solution.work);
  state.counters["solvable"] = solution.verdict == Verdict::Solvable ? 1 : 0;
  state.SetLabel(ToString(solution.verdict));
}
BENCHMARK(BM_SolveTurtle)->DenseRange(1, 12)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
