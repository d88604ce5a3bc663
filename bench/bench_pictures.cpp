// The pictures a first game screen and a first menu need, each read and decoded from nothing (a fresh
// resource cache, as in a new process): one tile style's faces (the faces picture the game reads, against the 42 PNG files
// of the same faces, one after the other or on four threads), one table background and the menu's wide
// background.
#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include "platform/res/resources.h"
#include "scenes/menu_background.h"
#include "scenes/tile_pictures.h"

namespace {

void BM_FaceStyleCold(benchmark::State& state) {
  for (auto _ : state) {
    eng::Resources res;
    auto set = scenes::LoadPictureSet(res, "classic");
    set[0]->picture->EnsurePixels();  // all 42 faces share the one picture
  }
}
BENCHMARK(BM_FaceStyleCold)->Unit(benchmark::kMillisecond);

std::string FacePng(int face) { return "tiles/classic/" + std::to_string(face) + ".png"; }

void BM_FaceStylePngFiles(benchmark::State& state) {
  for (auto _ : state) {
    eng::Resources res;
    for (int face = 0; face < scenes::kFaceCount; ++face) res.Picture(FacePng(face))->EnsurePixels();
  }
}
BENCHMARK(BM_FaceStylePngFiles)->Unit(benchmark::kMillisecond);

void BM_FaceStylePngFilesOn4Threads(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<std::thread> threads;
    for (int k = 0; k < 4; ++k)
      threads.emplace_back([k] {
        eng::Resources res;
        for (int face = k; face < scenes::kFaceCount; face += 4) res.Picture(FacePng(face))->EnsurePixels();
      });
    for (auto& t : threads) t.join();
  }
}
BENCHMARK(BM_FaceStylePngFilesOn4Threads)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OneBackgroundCold(benchmark::State& state) {
  for (auto _ : state) {
    eng::Resources res;
    res.Picture("backgrounds/green.png")->EnsurePixels();
  }
}
BENCHMARK(BM_OneBackgroundCold)->Unit(benchmark::kMillisecond);

void BM_MenuBackgroundPicture(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(scenes::MenuBackgroundPicture(2048, 512));
}
BENCHMARK(BM_MenuBackgroundPicture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
