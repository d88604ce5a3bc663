// Stored documents and board JSON text at the size of a large edited board (300 tiles on five floors).
#include <benchmark/benchmark.h>

#include "platform/doc/json_text.h"
#include "platform/doc/lenient.h"
#include "platform/doc/stored_document.h"

namespace {

using doc::ordered_json;

// A document laid out as the editor saves one: every number a decimal text.
ordered_json EditedBoard() {
  // Ground floor first; the five counts add up to 300, which the loop below gathers into total.
  constexpr int kTilesPerFloor[] = {100, 80, 60, 40, 20};
  ordered_json board = ordered_json::object();
  board["published"] = "no";
  board["offset_x"] = "3";
  board["offset_y"] = "2";
  board["width"] = "40";
  board["height"] = "42";
  // data and items run in parallel: entry f of items is the number of positions in entry f of
  // data. BM_ReadBoardPositions takes its loop bounds from items and floors, so the three must
  // agree.
  ordered_json data = ordered_json::array();
  ordered_json items = ordered_json::array();
  int total = 0;
  for (int floor = 0; floor < 5; ++floor) {
    ordered_json positions = ordered_json::array();
    for (int i = 0; i < kTilesPerFloor[floor]; ++i) {
      // Ten tiles to a row, 2 apart in x and 4 in y, and each floor shifted by its own index: on
      // floor 2, i = 57 gives "16", "22". As positions is an array and not an object, the two
      // strings are added as one two-element array, not as a key with its value.
      positions.push_back({std::to_string(2 * (i % 10) + floor), std::to_string(4 * (i / 10) + floor)});
    }
    data.push_back(std::move(positions));
    items.push_back(std::to_string(kTilesPerFloor[floor]));
    total += kTilesPerFloor[floor];
  }
  board["data"] = std::move(data);
  board["items"] = std::move(items);
  board["floors"] = "5";
  board["total"] = std::to_string(total);
  return board;
}

void BM_EncodeStoredBoard(benchmark::State& state) {
  const ordered_json board = EditedBoard();
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto encoded = doc::EncodeStored(board);
    bytes = encoded.bytes.size();
    benchmark::DoNotOptimize(encoded);
  }
  // Every pass encodes the same board, so the size kept from the last pass stands for all of them.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeStoredBoard);

void BM_DecodeStoredBoard(benchmark::State& state) {
  // Encoded once, before the loop, so that only decoding is timed.
  const std::string bytes = doc::EncodeStored(EditedBoard()).bytes;
  for (auto _ : state) {
    auto decoded = doc::DecodeStored(bytes);
    benchmark::DoNotOptimize(decoded);
  }
  // Throughput counts the encoded bytes read, not the size of the decoded value.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeStoredBoard);

void BM_WriteBoardJsonText(benchmark::State& state) {
  const ordered_json board = EditedBoard();
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto text = doc::WriteJsonText(board);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["text_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteBoardJsonText);

// For scale: the library's own parse of the same board as JSON text, as a community board arrives.
void BM_ParseBoardJsonText(benchmark::State& state) {
  const std::string text = doc::WriteJsonText(EditedBoard());
  for (auto _ : state) {
    auto parsed = ordered_json::parse(text);
    benchmark::DoNotOptimize(parsed);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseBoardJsonText);

// What the game screen does with a loaded board: every position read leniently from its texts.
void BM_ReadBoardPositions(benchmark::State& state) {
  // The round trip through the stored form gives the loop a board as decoding yields it, not the
  // one built in memory.
  const ordered_json board = doc::DecodeStored(doc::EncodeStored(EditedBoard()).bytes).value;
  for (auto _ : state) {
    std::int64_t sum = 0;
    const auto& data = doc::At(board, "data");
    // The bound is a text too, "5", and is converted again at each test of the loop.
    for (std::size_t f = 0; f < static_cast<std::size_t>(doc::Int(board, "floors")); ++f) {
      const auto& floor = doc::At(data, f);
      const auto count = static_cast<std::size_t>(doc::Int(doc::At(board, "items"), f));
      for (std::size_t i = 0; i < count; ++i) {
        const auto& position = doc::At(floor, i);
        // Two conversions for each of the 300 positions, 600 a pass. Adding them up and handing
        // the sum to DoNotOptimize keeps the compiler from dropping the reads.
        sum += doc::Int(position, std::size_t{0}) + doc::Int(position, std::size_t{1});
      }
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ReadBoardPositions);

}  // namespace

BENCHMARK_MAIN();
