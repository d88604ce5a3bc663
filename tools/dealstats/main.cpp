// Deals every shipped layout many times with the game screen's own dealer (the real scene, headless)
// and asks the solver whether each deal can be cleared.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <map>
#include <unistd.h>

#include "app/host.h"
#include "game/BoardManager.h"
#include "game/LevelSelection.h"
#include "game/LevelStructure.h"
#include "platform/res/resources.h"
#include "tools/solver/solve.h"

namespace {

solver::Board BoardOf(const BoardManager& b) {
  solver::Board board;
  board.width = b._X_tiles;
  board.height = b._Y_tiles;
  board.floors = b._Floors;
  for (const auto& t : b.InspectTiles()) board.tiles.push_back({t[0].get<int>(), t[1].get<int>(), t[2].get<int>(), t[3].get<int>()});
  return board;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Deals every shipped layout with the game's dealer and reports the share of deals that can be cleared."};
  bool landscape = false, perLayout = false;
  int seeds = 100;
  uint64_t budget = 2'000'000;
  cli.add_flag("--landscape", landscape, "The landscape build's levels");
  cli.add_option("--seeds", seeds, "Deals per layout")->capture_default_str();
  cli.add_option("--budget", budget, "Solver positions per deal before it answers unknown")->capture_default_str();
  cli.add_flag("--per-layout", perLayout, "Print a line for every layout");
  CLI11_PARSE(cli, argc, argv);

  auto dir = std::filesystem::temp_directory_path() / ("dealstats-" + std::to_string(::getpid()));
  app::HostOptions o;
  o.landscape = landscape;
  o.dataDir = dir.string();
  app::GameHost host(o);
  std::string error;
  if (!host.Init(&error)) {
    std::cerr << error << "\n";
    return 1;
  }
  eng::Engine& e = host.engine();
  auto text = e.service<eng::Resources>()->Text(landscape ? "Levels_landscape/level_structure" : "Levels/level_structure");
  if (!text) {
    std::cerr << "no level structure document\n";
    return 1;
  }
  auto structure = LevelStructure::Parse(*text);
  std::map<int, int> firstLevelOf;  // layout file → the first level that plays it
  for (int level = 2; level <= structure.count(); ++level) firstLevelOf.emplace(structure.FileOf(level), level);

  long long total = 0, clear = 0, unknown = 0;
  double worst = 1;
  int worstFile = 0;
  for (auto [file, level] : firstLevelOf) {
    int ok = 0, unk = 0;
    for (int s = 1; s <= seeds; ++s) {
      e.random().Seed(static_cast<uint64_t>(file) * 1000003u + s);
      LevelSelection::Reset();
      LevelSelection::level = level;
      LevelSelection::game_id = file;
      e.LoadSceneNow(landscape ? "base_landscape" : "base");
      auto* b = e.FindObjectOfType<BoardManager>();
      if (!b) break;
      auto result = solver::Solve(BoardOf(*b), budget);
      ok += result.verdict == solver::Verdict::Solvable;
      unk += result.verdict == solver::Verdict::Unknown;
    }
    double share = static_cast<double>(ok) / seeds;
    if (perLayout) std::cout << "level_" << file << " (level " << level << "): " << ok << "/" << seeds << " clearable"
                             << (unk ? ", " + std::to_string(unk) + " unknown" : "") << "\n";
    if (share < worst) worst = share, worstFile = file;
    total += seeds;
    clear += ok;
    unknown += unk;
  }
  std::cout << (landscape ? "landscape" : "portrait") << ": " << firstLevelOf.size() << " layouts, " << total
            << " deals, " << clear << " clearable (" << 100.0 * clear / std::max<long long>(1, total) << "%), " << unknown
            << " unknown; lowest share " << 100.0 * worst << "% (level_" << worstFile << ")\n";
  std::filesystem::remove_all(dir);
  return 0;
}
