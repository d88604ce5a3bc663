// The web service's own costs, without the network: checking an upload, drawing and encoding its picture,
// storing it, and listing 50 of 10,000 stored boards (bench/server_load.sh measures the whole service with wrk).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/res/picture_codec.h"
#include "platform/res/resources.h"
#include "server/board_check.h"
#include "server/sqlite_storage.h"
#include "server/thumbnail.h"

namespace {

// The largest seed board (164 tiles on several floors), as an upload would send it.
const std::string& LargeBoardText() {
  // Runs once, on the first call. Later calls return the same string, so the file is not read and
  // parsed again on each pass of a benchmark loop.
  static const std::string text = [] {
    std::ifstream in(eng::Resources::DefaultAssetDir() + "/community_seed.json");
    auto seed = nlohmann::json::parse(in);
    nlohmann::json best;
    // Keeps the board with the highest tile count. The null test lets the first board in, and the
    // strict comparison keeps the earlier of two equal ones.
    for (const auto& b : seed["boards"])
      if (best.is_null() || b["tiles"].get<int>() > best["tiles"].get<int>()) best = b;
    return best["board"].dump();
  }();
  return text;
}

const server::ThumbnailPainter& Painter() {
  // Built on first use and then shared by the drawing, encoding and saving benchmarks, so its
  // constructor is paid for once and not per iteration.
  static const server::ThumbnailPainter painter(eng::Resources::DefaultAssetDir());
  return painter;
}

void BM_CheckUpload(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(server::CheckCommunityBoard(LargeBoardText(), nullptr));
}
BENCHMARK(BM_CheckUpload);

void BM_DrawThumbnail(benchmark::State& state) {
  // Checked before the loop, so the timing covers Draw alone.
  auto board = server::CheckCommunityBoard(LargeBoardText(), nullptr);
  for (auto _ : state) benchmark::DoNotOptimize(Painter().Draw(board->layout));
}
BENCHMARK(BM_DrawThumbnail)->Unit(benchmark::kMillisecond);

void BM_EncodeThumbnail(benchmark::State& state) {
  auto picture = Painter().Draw(server::CheckCommunityBoard(LargeBoardText(), nullptr)->layout);
  size_t bytes = 0;
  // Storing the size gives the encoded result a use. The counter reports the last picture's size,
  // not a sum over the iterations.
  for (auto _ : state) bytes = eng::EncodePng(*picture)->size();
  state.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeThumbnail)->Unit(benchmark::kMillisecond);

struct StoredBoards {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench-server-storage";
  std::unique_ptr<server::Storage> storage;
  StoredBoards() {
    // The folder name is fixed, so a run that was cut short can leave its database behind.
    // Removing it first makes each benchmark start without old boards.
    std::filesystem::remove_all(dir);
    storage = server::OpenSqliteStorage((dir / "boards.sqlite").string(), 4);
    storage->Migrate();
  }
  ~StoredBoards() { std::filesystem::remove_all(dir); }
};

void BM_SaveBoardSqlite(benchmark::State& state) {
  StoredBoards db;
  auto board = server::CheckCommunityBoard(LargeBoardText(), nullptr);
  // The document and the PNG are made once here, so the loop times SaveBoard without checking or
  // drawing.
  server::NewBoard b{board->document, Painter().DrawPng(board->layout), board->layout.total, "player", 0};
  for (auto _ : state) db.storage->SaveBoard(b);
}
BENCHMARK(BM_SaveBoardSqlite)->Unit(benchmark::kMicrosecond);

void BM_ListMostPlayedSqlite(benchmark::State& state) {
  StoredBoards db;
  server::NewBoard b{"{}", "png", 2, "seed", 0};
  std::vector<server::NewBoard> many(10000, b);
  db.storage->SeedIfEmpty(many);
  // Calls PlayBoard with 1, 8, 15 and so on up to 9997, 1,429 calls in all, so the list is not
  // ordered over boards that were never played.
  for (int i = 1; i <= 10000; i += 7) db.storage->PlayBoard(i);
  for (auto _ : state) benchmark::DoNotOptimize(db.storage->ListBoards(server::BoardOrder::MostPlayed, 50));
}
BENCHMARK(BM_ListMostPlayedSqlite)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
