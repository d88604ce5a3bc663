// The menu: a cold start up to its first frame, a scene load, a page turn of the level grid, and the
// peak memory with the menu and then a 144-tile board open.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "app/host.h"
#include "game/BoardManager.h"
#include "game/LevelSelection.h"
#include "game/MenuManager.h"
#include "platform/store/settings_store.h"

namespace {

std::filesystem::path Folder(const char* what) {
  return std::filesystem::temp_directory_path() / (std::string("bench-menu-") + what + "-" + std::to_string(::getpid()));
}

std::unique_ptr<app::GameHost> NewHost(const std::filesystem::path& dir) {
  app::HostOptions o;
  o.dataDir = dir.string();
  o.seed = 3;
  auto host = std::make_unique<app::GameHost>(o);
  std::string error;
  if (!host->Init(&error)) throw std::runtime_error(error);
  host->prefs().SetString("adwords_conversion", "ok");  // not a first start
  host->prefs().SetInt("menu_tutorial", 1);
  LevelSelection::Reset();
  return host;
}

// The peak resident memory of the process so far, in MiB.
double PeakMiB() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  return 0;
}

void BM_ColdStartToFirstMenuFrame(benchmark::State& state) {
  for (auto _ : state) {
    auto dir = Folder("cold");
    auto host = NewHost(dir);
    host->engine().LoadSceneNow("main_menu");
    host->engine().Frame(1.0 / 60);
    host.reset();
    std::filesystem::remove_all(dir);
  }
}
BENCHMARK(BM_ColdStartToFirstMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MenuSceneLoad(benchmark::State& state) {
  auto dir = Folder("load");
  auto host = NewHost(dir);
  host->engine().LoadSceneNow("main_menu");
  for (auto _ : state) host->engine().LoadSceneNow("main_menu");
  host.reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MenuSceneLoad)->Unit(benchmark::kMillisecond);

void BM_PageTurn(benchmark::State& state) {
  auto dir = Folder("page");
  auto host = NewHost(dir);
  eng::Engine& e = host->engine();
  e.LoadSceneNow("main_menu");
  auto* menu = e.FindObjectOfType<MenuManager>();
  for (int i = 0; i < 300; ++i) e.Frame(1.0 / 60);  // the entrance animation ends
  menu->StartButton();
  for (int i = 0; i < 60; ++i) e.Frame(1.0 / 60);
  menu->ClassicModeButton();
  for (int i = 0; i < 60; ++i) e.Frame(1.0 / 60);
  int frames = 0;
  for (auto _ : state) {
    // Forth and back, so the grid stays on its first pages; each turn until its slide has ended.
    for (int dir : {1, -1}) {
      menu->MoveToLevelContainer(dir);
      while (menu->moving()) {
        e.Frame(1.0 / 60);
        ++frames;
      }
    }
  }
  state.counters["frames_per_turn"] = benchmark::Counter(frames / 2.0, benchmark::Counter::kAvgIterations);
  host.reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PageTurn)->Unit(benchmark::kMillisecond);

void BM_PeakMemoryMenuThenBoard(benchmark::State& state) {
  auto dir = Folder("memory");
  for (auto _ : state) {
    auto host = NewHost(dir);
    eng::Engine& e = host->engine();
    e.LoadSceneNow("main_menu");
    for (int i = 0; i < 60; ++i) e.Frame(1.0 / 60);
    LevelSelection::level = 50;
    LevelSelection::game_id = 49;
    e.LoadSceneNow("base");
    for (int i = 0; i < 120; ++i) e.Frame(1.0 / 60);
    benchmark::DoNotOptimize(e.FindObjectOfType<BoardManager>());
  }
  state.counters["peak_MiB"] = PeakMiB();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PeakMemoryMenuThenBoard)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
