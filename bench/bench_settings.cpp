// Settings store reads and writes on a real file (in $TMPDIR, or /tmp). Every write is a synced commit, so
// write figures follow the disk under the temporary folder, not the CPU.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/store/settings_store.h"

namespace {

// A store in a fresh folder, filled with about as many keys as the game keeps.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tesselane-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    std::string message;
    store_ = store::SettingsStore::Open(folder_ / "settings.sqlite", &message);
    if (!store_) {
      std::fprintf(stderr, "bench_settings: %s\n", message.c_str());
      return;
    }
    for (int i = 0; i < 25; ++i) store_->SetInt("key" + std::to_string(i), i);
    store_->SetInt("coins", 2000);
    store_->SetString("language", "English");
  }
  ~BenchStore() {
    store_.reset();
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
  }
  store::SettingsStore* get(benchmark::State& state) {
    if (!store_) state.SkipWithError("the settings store could not be opened");
    return store_.get();
  }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<store::SettingsStore> store_;
};

void BM_GetInt(benchmark::State& state) {
  BenchStore bench;
  auto* store = bench.get(state);
  if (!store) return;
  for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("coins"));
}
BENCHMARK(BM_GetInt);

void BM_GetIntAbsent(benchmark::State& state) {
  BenchStore bench;
  auto* store = bench.get(state);
  if (!store) return;
  for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("reward10level"));
}
BENCHMARK(BM_GetIntAbsent);

void BM_GetString(benchmark::State& state) {
  BenchStore bench;
  auto* store = bench.get(state);
  if (!store) return;
  for (auto _ : state) benchmark::DoNotOptimize(store->GetString("language"));
}
BENCHMARK(BM_GetString);

void BM_SetInt(benchmark::State& state) {
  BenchStore bench;
  auto* store = bench.get(state);
  if (!store) return;
  int coins = 0;
  for (auto _ : state) benchmark::DoNotOptimize(store->SetInt("coins", ++coins));
}
BENCHMARK(BM_SetInt)->Unit(benchmark::kMicrosecond);

void BM_SetString(benchmark::State& state) {
  BenchStore bench;
  auto* store = bench.get(state);
  if (!store) return;
  const std::string values[] = {"12:00:00 07/03/2024", "12:10:00 07/03/2024"};
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(store->SetString("rewarded_timetarget", values[++i % 2]));
}
BENCHMARK(BM_SetString)->Unit(benchmark::kMicrosecond);

// What the app pays once at start-up: open, check, prepare.
void BM_Open(benchmark::State& state) {
  BenchStore bench;
  if (!bench.get(state)) return;
  for (auto _ : state) {
    std::string message;
    auto again = store::SettingsStore::Open(bench.folder() / "settings.sqlite", &message);
    benchmark::DoNotOptimize(again.get());
  }
}
BENCHMARK(BM_Open)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
