// tesselane-levelgen: writes the shipped level files and level structure documents of both builds.
#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <map>

#include <CLI/CLI.hpp>

#include "tools/levelgen/level_files.h"
#include "tools/levelgen/level_plan.h"

#ifndef LEVELGEN_DEFAULT_DATA
// A build may define this to name its own folder; the fallback is relative to the working
// directory.
#define LEVELGEN_DEFAULT_DATA "data"
#endif

namespace {

using levelgen::LevelRun;
using levelgen::Screen;

// Expects levels in order from level 1, because the bands below take their level numbers from
// positions in the vector.
void PrintSummary(const LevelRun& run, const Screen& screen, std::ostream& out) {
  std::map<std::string, int> families;
  // Both start beyond any real size, so the first level sets them.
  double min_size = 1e9, max_size = 0;
  int deals = 0, clearable = 0, stuck = 0, off_target = 0, symmetric = 0;
  for (const auto& level : run.levels) {
    ++families[level.layout.family];
    const double size = levelgen::FramingSize(level.layout.shape, screen);
    min_size = std::min(min_size, size);
    max_size = std::max(max_size, size);
    deals += level.stats.deals;
    clearable += level.stats.clearable;
    stuck += level.stats.stuck;
    symmetric += level.layout.shape.MirrorSymmetric() ? 1 : 0;
    // Whole-number form of "more than 15% off". For a target of 40, a miss of 6 gives 600 > 600
    // and does not count, while a miss of 7 gives 700 > 600 and does.
    off_target += std::abs(level.layout.shape.Count() - level.target) * 100 > 15 * level.target ? 1 : 0;
  }
  out << screen.name << ": " << run.levels.size() << " levels from " << run.pool << " candidates; "
      << run.failed_deals << " chosen layouts dropped for deals that did not clear; " << off_target
      << " levels more than 15% off their target size; " << symmetric << " mirror-symmetric\n";
  out << "  framing size " << std::fixed << std::setprecision(2) << min_size << " .. " << max_size << "\n";
  out << "  sampled deals: " << clearable << " of " << deals << " clearable, " << stuck << " needed a second try\n";
  out << "  families:";
  for (const auto& [family, count] : families) out << " " << family << " " << count << ";";
  out << "\n  tiles by level band:";
  // Bands of 50 levels, the last one possibly shorter: 120 levels print as 1-50, 51-100 and
  // 101-120. Each band holds at least one level, so the division by n is sound; the mean is cut to
  // a whole number.
  for (size_t from = 0; from < run.levels.size(); from += 50) {
    int lo = 1 << 30, hi = 0, sum = 0, n = 0;
    for (size_t i = from; i < std::min(run.levels.size(), from + 50); ++i) {
      const int t = run.levels[i].layout.shape.Count();
      lo = std::min(lo, t);
      hi = std::max(hi, t);
      sum += t;
      ++n;
    }
    out << " " << from + 1 << "-" << from + n << ": " << lo << ".." << hi << " (mean " << sum / n << ");";
  }
  out << "\n";
}

void PrintLevels(const LevelRun& run, const Screen& screen, std::ostream& out) {
  for (const auto& level : run.levels) {
    // The number format set on a stream persists, so this sets its own precision and does not
    // inherit the two decimals of PrintSummary.
    out << screen.name << " level " << level.number << " file " << level.file << ": " << level.layout.family << " / "
        << level.layout.motif << " / " << level.layout.style << ", " << level.layout.shape.Count() << " tiles (aim " << level.target << "), "
        << level.layout.shape.Floors() << " floors, size " << std::fixed << std::setprecision(1)
        << levelgen::FramingSize(level.layout.shape, screen) << ", deals " << level.stats.clearable << "/"
        << level.stats.deals << "\n";
  }
}

}  // namespace

// Handles one build completely before the next, so portrait files already written stay in place if
// landscape then fails. Returns 1 when a run comes up short or a write fails.
int main(int argc, char** argv) {
  CLI::App app{
      "Writes the shipped level files: data/Levels (portrait build) and data/Levels_landscape (landscape build),\n"
      "each with level_<n>.json per level and level_structure.json. The output is the same on every run."};
  std::string data = LEVELGEN_DEFAULT_DATA;
  std::string build = "both";
  // The initial values in PlanOptions serve as the command-line defaults, and capture_default_str
  // copies them into the help text. Change a default there, not here.
  levelgen::PlanOptions options;
  bool list = false;
  bool dry_run = false;
  app.add_option("--data", data, "the data folder to write into")->capture_default_str();
  app.add_option("--build", build, "which build: portrait, landscape or both")
      ->check(CLI::IsMember({"portrait", "landscape", "both"}))
      ->capture_default_str();
  // The lower bound is 2 because level 1 is the fixed tutorial, leaving at least one level to
  // plan.
  app.add_option("--levels", options.levels, "numbered levels per build")
      ->check(CLI::Range(2, 2000))
      ->capture_default_str();
  app.add_option("--seed", options.seed, "seed of every random choice")->capture_default_str();
  app.add_option("--deals", options.deals, "deals sampled per layout")->check(CLI::Range(1, 200))->capture_default_str();
  app.add_option("--min-clearable", options.min_clearable, "of those, how many must be clearable")
      ->check(CLI::Range(0, 200))
      ->capture_default_str();
  // The bounds are cast so that the range check works in the same 64-bit type as the budget.
  app.add_option("--budget", options.budget, "solver positions per deal")
      ->check(CLI::Range(uint64_t(1000), uint64_t(10'000'000)))
      ->capture_default_str();
  app.add_flag("--list", list, "print every level's layout");
  app.add_flag("--dry-run", dry_run, "plan and report, write nothing");
  // This macro returns from main by itself on a bad option or after printing help.
  CLI11_PARSE(app, argc, argv);
  // With --deals 20 and the default minimum of 37, no layout could ever pass. Lowering the minimum
  // to 20 asks that every sampled deal be clearable.
  if (options.min_clearable > options.deals) options.min_clearable = options.deals;

  struct Target {
    // A reference is enough, since Portrait() and Landscape() return static objects that live
    // until exit.
    const Screen& screen;
    const char* folder;
  };
  std::vector<Target> targets;
  // Each test excludes the opposite build, so "both" passes the two of them.
  if (build != "landscape") targets.push_back({levelgen::Portrait(), "Levels"});
  if (build != "portrait") targets.push_back({levelgen::Landscape(), "Levels_landscape"});

  for (const Target& target : targets) {
    // Progress goes to stderr, which leaves stdout to the summary and the list.
    const LevelRun run = levelgen::PlanLevels(target.screen, options, &std::cerr);
    // PlanLevels stops at the first level it cannot fill. Writing such a short run would also make
    // WriteLevels delete the existing files of the levels that are missing from it.
    if (int(run.levels.size()) != options.levels) {
      std::cerr << "tesselane-levelgen: only " << run.levels.size() << " of " << options.levels << " "
                << target.screen.name << " levels could be planned\n";
      return 1;
    }
    PrintSummary(run, target.screen, std::cout);
    if (list) PrintLevels(run, target.screen, std::cout);
    // Continues rather than returns, so that a dry run still reports on the other build.
    if (dry_run) continue;
    std::string error;
    if (!levelgen::WriteLevels(run, std::filesystem::path(data) / target.folder, &error)) {
      std::cerr << "tesselane-levelgen: " << error << "\n";
      return 1;
    }
  }
  return 0;
}
