// The game screen: dealing 144 tiles, the move search on a full board, a frame of play with 144
// tiles drawn headless, and a scene load up to its first frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <unistd.h>

#include "app/host.h"
#include "game/BoardManager.h"
#include "game/LevelSelection.h"
#include "platform/store/settings_store.h"

namespace {

// 144 tiles: a pyramid-like stack of 8 × 6, 6 × 4, 4 × 2 and 6 × 2 (48 + 24 + 8 + ...), as a community board.
std::string Board144() {
  nlohmann::ordered_json d;
  std::vector<std::vector<std::pair<int, int>>> floors(4);
  for (int y = 0; y < 16; y += 2)
    for (int x = 0; x < 16; x += 2) floors[0].push_back({x, y});  // 64
  for (int y = 2; y < 14; y += 2)
    for (int x = 2; x < 14; x += 2) floors[1].push_back({x, y});  // 36
  for (int y = 2; y < 14; y += 2)
    for (int x = 4; x < 12; x += 2) floors[2].push_back({x, y});  // 24
  for (int y = 4; y < 12; y += 2)
    for (int x = 2; x < 12; x += 2) floors[3].push_back({x, y});  // 20
  d["width"] = 18;
  d["height"] = 18;
  d["floors"] = 4;
  d["total"] = 144;
  d["data"] = nlohmann::ordered_json::array();
  d["items"] = nlohmann::ordered_json::array();
  for (auto& f : floors) {
    nlohmann::ordered_json p = nlohmann::ordered_json::array();
    for (auto [x, y] : f) p.push_back({x, y});
    d["data"].push_back(p);
    d["items"].push_back(f.size());
  }
  return d.dump();
}

struct Host {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("bench-board-" + std::to_string(::getpid()));
  std::unique_ptr<app::GameHost> host;
  Host() {
    app::HostOptions o;
    o.dataDir = dir.string();
    o.seed = 7;
    host = std::make_unique<app::GameHost>(o);
    std::string error;
    if (!host->Init(&error)) throw std::runtime_error(error);
    LevelSelection::Reset();
    LevelSelection::is_commahjong = true;
    LevelSelection::level = -1;
    LevelSelection::json_commahjong = Board144();
  }
  ~Host() {
    host.reset();
    std::filesystem::remove_all(dir);
  }
  BoardManager* Load() {
    host->engine().LoadSceneNow("base");
    return host->engine().FindObjectOfType<BoardManager>();
  }
};

void BM_Deal144(benchmark::State& state) {
  Host h;
  BoardManager* b = h.Load();
  for (auto _ : state) b->Assign_Tiles();
  state.counters["tiles"] = b->_Total;
}
BENCHMARK(BM_Deal144)->Unit(benchmark::kMicrosecond);

void BM_FindPossibleMoveFullBoard(benchmark::State& state) {
  Host h;
  BoardManager* b = h.Load();
  for (auto _ : state) benchmark::DoNotOptimize(b->Find_possible_move());
}
BENCHMARK(BM_FindPossibleMoveFullBoard)->Unit(benchmark::kMicrosecond);

void BM_FrameOfPlay144(benchmark::State& state) {
  Host h;
  h.Load();
  eng::Engine& e = h.host->engine();
  for (int i = 0; i < 120; ++i) e.Frame(1.0 / 60);  // every tile revealed
  for (auto _ : state) e.Frame(1.0 / 60);
}
BENCHMARK(BM_FrameOfPlay144)->Unit(benchmark::kMicrosecond);

void BM_SceneLoadToFirstFrame(benchmark::State& state) {
  Host h;
  h.Load();  // the first load reads every picture; later loads find them loaded
  for (auto _ : state) {
    h.Load();
    h.host->engine().Frame(1.0 / 60);
  }
}
BENCHMARK(BM_SceneLoadToFirstFrame)->Unit(benchmark::kMillisecond);

// A scene load up to its first frame over many deals of one 144-tile board: the deal is checked for
// being clearable and dealt again when it is not shown so, which makes some loads slower than
// others. Reports the median, the 99th percentile and the slowest of 200 deals (a seed each).
// Argument 0: the stacked community board above; 1 and 2: shipped 144-tile level files 49 and 99.
void BM_SceneLoadOverDeals(benchmark::State& state) {
  Host h;
  if (state.range(0) > 0) {
    LevelSelection::Reset();
    LevelSelection::level = 51;
    LevelSelection::game_id = state.range(0) == 1 ? 49 : 99;
  }
  h.Load();  // the first load reads every picture; later loads find them loaded
  constexpr int kDeals = 200;
  std::vector<double> ms;
  int tiles = 0;
  for (auto _ : state) {
    ms.clear();
    for (int seed = 1; seed <= kDeals; ++seed) {
      h.host->engine().random().Seed(static_cast<uint64_t>(seed));
      const auto start = std::chrono::steady_clock::now();
      BoardManager* b = h.Load();
      h.host->engine().Frame(1.0 / 60);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      tiles = b ? b->_Total : 0;
    }
  }
  std::sort(ms.begin(), ms.end());
  state.counters["tiles"] = tiles;
  state.counters["p50_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
  state.counters["max_ms"] = ms.back();
}
BENCHMARK(BM_SceneLoadOverDeals)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

// The first game screen of a process, up to its first frame: every picture it needs is read from the data
// folder. The process's own start (settings, fonts, audio) is left out; the argument is the chosen tile style.
void BM_FirstSceneLoadCold(benchmark::State& state) {
  const char* style = state.range(0) == 0 ? "classic" : "flags";
  for (auto _ : state) {
    state.PauseTiming();
    auto h = std::make_unique<Host>();
    h->host->prefs().SetString("tile", style);
    state.ResumeTiming();
    h->Load();
    h->host->engine().Frame(1.0 / 60);
    state.PauseTiming();
    h.reset();
    state.ResumeTiming();
  }
  state.SetLabel(style);
}
BENCHMARK(BM_FirstSceneLoadCold)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
