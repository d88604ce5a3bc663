// The board solver on 144-tile boards dealt as the game deals them, one benchmark per deal.
#include <benchmark/benchmark.h>

#include "tools/solver/game_dealer.h"
#include "tools/solver/solve.h"

namespace {

// The traditional turtle in grid coordinates: 87 ground tiles, 6 x 6, 4 x 4, 2 x 2 and one on top.
solver::Board Turtle() {
  solver::Board board{30, 17, 5, {}};
  const int widths[8] = {12, 8, 10, 12, 12, 10, 8, 12};
  for (int j = 0; j < 8; ++j) {
    const int first = (14 - widths[j]) / 2;
    for (int i = 0; i < widths[j]; ++i) board.tiles.push_back({0, 2 * (first + i), 2 * j + 2, 0});
  }
  for (int c : {0, 26, 28}) board.tiles.push_back({0, c, 9, 0});  // head and tail, between rows 3 and 4
  for (int size = 6, f = 1; size >= 2; size -= 2, ++f) {
    const int first = (14 - size) / 2, top = (8 - size) / 2;
    for (int i = 0; i < size; ++i) {
      for (int j = 0; j < size; ++j) board.tiles.push_back({f, 2 * (first + i), 2 * (top + j) + 2, 0});
    }
  }
  board.tiles.push_back({4, 13, 9, 0});
  return board;
}

void BM_SolveTurtle(benchmark::State& state) {
  solver::Board board = Turtle();
  solver::DealRandom random(uint64_t(state.range(0)));
  solver::DealLikeGame(board, random);
  solver::Solution solution;
  for (auto _ : state) {
    solution = solver::Solve(board, 2'000'000);
    benchmark::DoNotOptimize(solution.order.data());
  }
  state.counters["nodes"] = double(solution.nodes);
  state.counters["solvable"] = solution.verdict == solver::Verdict::Solvable ? 1 : 0;
  state.SetLabel(solver::ToString(solution.verdict));
}
BENCHMARK(BM_SolveTurtle)->DenseRange(1, 12)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
