// The board editor with the most tiles it allows (164): a frame on the software renderer at 360 × 640,
// idle and while a tile is dragged, and a save of the board (the document alone, and the whole save
// with its encoding and its atomic write).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/host.h"
#include "game/Editor.h"
#include "game/LevelSelection.h"
#include "game/rules/edited_board.h"
#include "platform/doc/stored_document.h"
#include "platform/store/data_folder.h"
#include "platform/store/settings_store.h"

namespace {

// Floors 0 and 1 full (81 tiles each on the 18 × 18 grid of a 360 × 640 screen), two more on floor 2.
BoardModel FullGrid() {
  BoardModel g(kEditorColumns, 18, kEditorFloors);
  for (int f = 0; f < 2; ++f)
    for (int x = 0; x < 18; x += 2)
      for (int y = 0; y < 18; y += 2) SetOrigin(g, f, x, y, true);
  SetOrigin(g, 2, 0, 0, true);
  SetOrigin(g, 2, 4, 4, true);
  return g;
}

struct EditorBench {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("bench-editor-" + std::to_string(::getpid()));
  std::unique_ptr<app::GameHost> host;
  Editor* ed = nullptr;

  EditorBench() {
    std::filesystem::remove_all(dir);
    app::HostOptions o;
    o.dataDir = dir.string();
    o.seed = 3;
    host = std::make_unique<app::GameHost>(o);
    std::string error;
    if (!host->Init(&error)) throw std::runtime_error(error);
    LevelSelection::Reset();
    auto doc = EditedBoardDocument(FullGrid(), nullptr);
    host->data().WriteAll(Editor::BoardFile(0), doc::EncodeStored(*doc).bytes);
    host->engine().LoadSceneNow("editor");
    ed = host->engine().FindObjectOfType<Editor>();
    if (!ed || ed->_Total != 164) throw std::runtime_error("the editor did not open the 164-tile board");
    for (int i = 0; i < 10; ++i) Frame();
  }
  ~EditorBench() {
    host.reset();
    std::filesystem::remove_all(dir);
  }
  void Frame() { host->engine().Frame(app::GameHost::kHeadlessFrame); }
};

void BM_EditorFrame164Tiles(benchmark::State& state) {
  EditorBench b;
  for (auto _ : state) b.Frame();
}
BENCHMARK(BM_EditorFrame164Tiles)->Unit(benchmark::kMillisecond);

void BM_EditorFrame164TilesDragging(benchmark::State& state) {
  EditorBench b;
  eng::Input& in = b.host->engine().input();
  // The tile on top of floor 2, held and moved about the board.
  eng::Vec2 from = *b.ed->ScreenPointOver(2, 4, 4);
  in.FeedDown(0, from);
  for (int i = 0; i < 40; ++i) {
    in.FeedMove(0, from + eng::Vec2{float(i), float(i)});
    b.Frame();
  }
  int i = 0;
  for (auto _ : state) {
    in.FeedMove(0, from + eng::Vec2{float(i % 120), float((i * 7) % 160)});
    ++i;
    b.Frame();
  }
  in.FeedUp(0, from);
  b.Frame();
}
BENCHMARK(BM_EditorFrame164TilesDragging)->Unit(benchmark::kMillisecond);

void BM_EditedBoardDocument164Tiles(benchmark::State& state) {
  BoardModel g = FullGrid();
  for (auto _ : state) {
    auto doc = EditedBoardDocument(g, nullptr);
    benchmark::DoNotOptimize(doc::EncodeStored(*doc));
  }
}
BENCHMARK(BM_EditedBoardDocument164Tiles)->Unit(benchmark::kMicrosecond);

void BM_EditorSave164Tiles(benchmark::State& state) {
  EditorBench b;
  for (auto _ : state)
    if (b.ed->SaveGame() != Editor::SaveResult::Saved) state.SkipWithError("the save failed");
}
BENCHMARK(BM_EditorSave164Tiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
