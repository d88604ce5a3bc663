// tesselane-dealstats: deals every shipped layout many times as the game screen does (the rules
// library's first deal with its clearable check, the engine's random source seeded per deal) and
// asks the solver, with a large budget, whether each deal can be cleared.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>

#include "game/EngineDealerRandom.h"
#include "game/rules/board_layout.h"
#include "game/rules/clearable_deal.h"
#include "game/rules/dealer.h"
#include "game/rules/solver.h"

namespace {

// A file that cannot be opened and one that is not JSON both give nothing; the caller cannot tell
// them apart.
std::optional<nlohmann::ordered_json> ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  auto doc = nlohmann::ordered_json::parse(text.str(), nullptr, false);
  if (doc.is_discarded()) return std::nullopt;
  return doc;
}

// Filled by a single worker and read by the main thread after the join. When `error` is set no
// deals were made, so it must be checked before dividing by `deals`.
struct LayoutStats {
  int file = 0, level = 0;
  int clearable = 0, unknown = 0, deals = 0;
  int redeals = 0;  // deals made beyond the first, over all seeds
  std::string error;
};

}  // namespace

// Works in three stages: list each layout file with its first level, let worker threads deal and
// solve the layouts, then add up the results on the main thread. A missing structure document or a
// single unreadable layout gives exit status 1.
int main(int argc, char** argv) {
  CLI::App cli{
      "Deals every shipped layout as the game does and reports the share of deals that can be cleared.\n"
      "Each layout is played as the first level that uses it; the tutorial file is left out (its deal is fixed)."};
  bool landscape = false, perLayout = false, plain = false;
  int seeds = 200;
  // The hardware count may be reported as 0 when it is not known, so the default is held between 1
  // and 4.
  unsigned threads = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
  uint64_t budget = 3'000'000;
  std::string data = DEALSTATS_DEFAULT_DATA;
  cli.add_flag("--landscape", landscape, "The landscape build's levels");
  cli.add_option("--seeds", seeds, "Deals per layout")->capture_default_str()->check(CLI::Range(1, 100000));
  cli.add_option("--budget", budget, "Solver positions per deal before it answers unknown")->capture_default_str();
  cli.add_flag("--plain", plain, "The dealer alone, without the game's check and re-deal");
  cli.add_flag("--per-layout", perLayout, "Print a line for every layout");
  cli.add_option("--threads", threads, "Layouts dealt at once")->capture_default_str()->check(CLI::Range(1u, 64u));
  cli.add_option("--data", data, "The shipped data folder")->capture_default_str();
  CLI11_PARSE(cli, argc, argv);

  const std::filesystem::path folder = std::filesystem::path(data) / (landscape ? "Levels_landscape" : "Levels");
  const auto structure = ReadJson(folder / "level_structure.json");
  if (!structure || !(*structure)["ids"].is_array()) {
    std::cerr << "tesselane-dealstats: no level structure document in " << folder << "\n";
    return 1;
  }
  // Layout file → the first level that plays it (level 1 is the tutorial with its fixed deal).
  const auto& ids = (*structure)["ids"];
  // The smaller of the two keeps the loop below from indexing past the end of the list when the
  // stated count is too large.
  const int count = std::min<int>(structure->value("count", 0), static_cast<int>(ids.size()));
  std::map<int, int> firstLevelOf;
  // Level n uses entry n - 1. Emplacing leaves an existing key alone and levels rise, so if levels
  // 2 and 5 both use file 7, it stays with level 2.
  for (int level = 2; level <= count; ++level) firstLevelOf.emplace(ids[level - 1].get<int>(), level);
  // Filled completely before the threads start. It must not grow after that, because the workers
  // hold references into it.
  std::vector<LayoutStats> layouts;
  for (auto [file, level] : firstLevelOf) {
    layouts.emplace_back();
    layouts.back().file = file;
    layouts.back().level = level;
  }

  std::atomic<size_t> next{0};
  auto work = [&] {
    // Each increment gives a different index to one thread, so no two workers share a slot and no
    // lock is needed. Taking layouts one at a time also keeps a slow one from holding up the rest.
    for (size_t i = next++; i < layouts.size(); i = next++) {
      LayoutStats& s = layouts[i];
      const auto doc = ReadJson(folder / ("level_" + std::to_string(s.file) + ".json"));
      // Stands as the reason when the file could not be read or parsed; otherwise the layout
      // reader is given the string for its own message.
      std::string why = "not JSON";
      const auto layout = doc ? ReadBoardLayout(*doc, LayoutSource::Shipped, &why) : std::nullopt;
      if (!layout) {
        // Kept for the main thread to print, so that workers do not write to the error stream.
        s.error = why;
        continue;
      }
      // Built once and copied for every deal, so no faces carry over from one deal to the next.
      const BoardModel empty = BoardModel::FromLayout(*layout);
      const ClearableDealLimits limits;  // the game screen's
      for (int seed = 1; seed <= seeds; ++seed) {
        eng::RandomSource source;
        // The seed depends only on file and deal number, so results do not change with the number
        // of threads. File 2, deal 5 gives 2000011. At most 100000 deals are allowed, less than
        // the factor, so two files do not share a seed.
        source.Seed(static_cast<uint64_t>(s.file) * 1000003u + static_cast<uint64_t>(seed));
        EngineDealerRandom random(source);
        BoardModel board = empty;
        std::vector<int> faces;
        if (plain) {
          faces = BuildFaceList(board.TileCount(), random);
          AssignTiles(board, faces, random);
        } else {
          // The first deal is not a re-deal: three deals made add 2 here.
          s.redeals += DealFirstBoard(board, faces, random, limits).deals - 1;
        }
        // The board now carries the faces just dealt. Each comparison below adds 0 or 1, and a
        // verdict that is neither raises only the deal count.
        const Verdict verdict = Solve(board, budget).verdict;
        ++s.deals;
        s.clearable += verdict == Verdict::Solvable;
        s.unknown += verdict == Verdict::Unknown;
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
  // Joining makes the workers' results visible here; reading them earlier would be a data race.
  for (auto& t : pool) t.join();

  long long total = 0, clear = 0, unknown = 0, redeals = 0;
  // A share is at most 1, so the first layout always replaces this.
  double worst = 2;
  int worstFile = 0;
  for (const LayoutStats& s : layouts) {
    if (!s.error.empty()) {
      std::cerr << "tesselane-dealstats: level_" << s.file << ": " << s.error << "\n";
      return 1;
    }
    // A layout without an error was dealt at least once, since the option check keeps the number
    // of seeds at 1 or more.
    const double share = static_cast<double>(s.clearable) / s.deals;
    if (perLayout)
      std::cout << "level_" << s.file << " (level " << s.level << "): " << s.clearable << "/" << s.deals << " clearable"
                << (s.unknown ? ", " + std::to_string(s.unknown) + " unknown" : "") << "\n";
    // Layouts come in rising file number and the comparison is strict, so a tie reports the lowest
    // number.
    if (share < worst) worst = share, worstFile = s.file;
    total += s.deals;
    clear += s.clearable;
    unknown += s.unknown;
    redeals += s.redeals;
  }
  std::cout << (landscape ? "landscape" : "portrait") << (plain ? " (dealer alone)" : "") << ": " << layouts.size()
            << " layouts, " << total << " deals, " << clear << " clearable (" << 100.0 * clear / std::max<long long>(1, total)
            << "%), " << unknown << " unknown; lowest share " << 100.0 * worst << "% (level_" << worstFile << ")";
  if (!plain) std::cout << "; " << redeals << " deals dealt again";
  std::cout << "\n";
  return 0;
}
