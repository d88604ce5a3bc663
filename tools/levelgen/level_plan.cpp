#include "tools/levelgen/level_plan.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "game/rules/free_rule.h"
#include "game/rules/dealer_random.h"

namespace levelgen {

namespace {

constexpr int kMinTiles = 12;
constexpr int kMaxShippedTiles = 204;
constexpr int kClassicTiles = 144;
constexpr int kMotifUses = 3;         // one silhouette, stacked differently, at most this often
constexpr int kFamilyGap = 4;         // levels before a family may come back
constexpr int kMotifGap = 40;         // levels before a silhouette may come back

// How often a family comes up relative to the others: silhouettes are what players remember.
double FamilyWeight(const std::string& family) {
  if (family == "picture animal") return 2.5;
  if (family.rfind("picture", 0) == 0) return 1.5;
  if (family == "word") return 0.6;
  if (family == "islands") return 1.2;
  return 1.0;
}

struct PoolEntry {
  Candidate candidate;
  std::string motif;  // the silhouette and its ground: the same picture stacked differently counts once
  int tiles = 0;
  double free_ratio = 0;  // free tiles on the full board / tiles: open boards are easier
  bool used = false;
  bool rejected = false;
};

uint64_t Mix(uint64_t a, uint64_t b) {
  uint64_t state = a ^ (b * 0x9E3779B97F4A7C15ull);
  return SeededDealerRandom(state).Next();
}

// The ground floor alone, normalised: one silhouette whatever lies on it.
std::string GroundKey(const Shape& shape) {
  Shape ground;
  for (const Origin& o : shape.At(0)) ground.Place(0, o);
  return ground.Key();
}

std::vector<PoolEntry> BuildPool(const Screen& screen, LevelRun& run) {
  std::vector<PoolEntry> pool;
  std::unordered_set<std::string> keys;
  keys.insert(TutorialShape().Key());
  for (Candidate& c : AllCandidates(screen)) {
    if (!MakeEven(c.shape)) {
      ++run.rejected["cannot make even"];
      continue;
    }
    const int n = c.shape.Count();
    if (n < kMinTiles || n > kMaxShippedTiles) {
      ++run.rejected["tile count outside 12..204"];
      continue;
    }
    std::string why;
    if (!PassesLayoutChecks(c.shape, screen, &why)) {
      ++run.rejected[why];
      continue;
    }
    if (!LooksGood(c.shape, &why)) {
      ++run.rejected[why];
      continue;
    }
    if (!keys.insert(c.shape.Key()).second) {
      ++run.rejected["same layout as another"];
      continue;
    }
    const double free = double(FreeTiles(ToBoard(c.shape)).size());
    // A single-floor board this large is a dull sea of tiles.
    if (c.shape.Floors() == 1 && n > 90) {
      ++run.rejected["flat and large"];
      continue;
    }
    std::string motif = c.motif + " " + GroundKey(c.shape);
    pool.push_back({std::move(c), std::move(motif), n, free / n});
  }
  run.pool = int(pool.size());
  return pool;
}

struct Window {
  int lo, hi;
};

Window WindowFor(int number, int target) {
  if (target == kClassicTiles && number % 50 == 0) return {kClassicTiles, kClassicTiles};
  if (number <= 10) return {std::max(kMinTiles, target - 2), target + 2};
  const int slack = std::max(4, target / 10);
  return {target - slack, std::min(kMaxShippedTiles, target + slack)};
}

}  // namespace

Shape TutorialShape() {
  // Two rows of three; two tiles lie across the middle, each on four tiles below. Only the two on top are
  // free at first, so the first pair is plain, and taking it opens the ground.
  Shape s;
  for (int x : {0, 2, 4}) {
    s.Place(0, {x, 0});
    s.Place(0, {x, 2});
  }
  s.Place(1, {1, 1});
  s.Place(1, {3, 1});
  return s;
}

int FileOf(int number, int tutorial_file) {
  if (number == 1) return tutorial_file;
  const int file = number - 1;
  return file >= tutorial_file ? file + 1 : file;
}

int TargetTiles(int number, uint64_t seed) {
  if (number <= 1) return 8;
  if (number <= 10) return 12 + (number - 2) * 28 / 8;  // 12 .. 40, easy
  double base;
  if (number <= 30) {
    base = 40 + (number - 10) * 2.0;
  } else if (number <= 70) {
    base = 80 + (number - 30) * 1.2;
  } else if (number <= 120) {
    base = 110 + (number - 70) * 0.7;
  } else {
    base = 132 + 22 * std::sin(number * 0.37);
  }
  if (number % 50 == 0) return kClassicTiles;
  if (number % 10 == 5) {
    base *= 0.6;  // a breather after the harder boards
  } else if (number % 10 == 0 && number >= 60) {
    base = std::max(base, 166.0 + double(Mix(seed, uint64_t(number)) % 36));  // a big one, up to ~200
  } else if (number % 7 == 3) {
    base *= 0.8;
  }
  const double jitter = 0.92 + double(Mix(seed ^ 0xA5, uint64_t(number)) % 17) / 100.0;
  const int target = int(std::lround(base * jitter / 2.0)) * 2;
  return std::clamp(target, kMinTiles, kMaxShippedTiles - 4);
}

LevelRun PlanLevels(const Screen& screen, const PlanOptions& options, std::ostream* log) {
  LevelRun run;
  std::vector<PoolEntry> pool = BuildPool(screen, run);
  if (log) *log << screen.name << ": " << run.pool << " candidate layouts\n";

  Level tutorial;
  tutorial.number = 1;
  tutorial.file = FileOf(1, options.tutorial_file);
  tutorial.target = 8;
  tutorial.layout = {"tutorial", "tutorial", "two floors", TutorialShape()};
  run.levels.push_back(tutorial);

  std::map<std::string, int> family_uses, motif_uses;
  std::map<std::string, int> family_last, motif_last;
  SeededDealerRandom random(Mix(options.seed, uint64_t(screen.width_px) << 16 | uint64_t(screen.height_px)));

  for (int number = 2; number <= options.levels; ++number) {
    const int target = TargetTiles(number, options.seed);
    const Window window = WindowFor(number, target);
    bool placed = false;
    // Widen the window and relax the variety rules step by step until something fits.
    for (int relax = 0; relax < 8 && !placed; ++relax) {
      const int widen = relax * std::max(2, target / 20);
      const int lo = std::max(kMinTiles, window.lo - (window.lo == window.hi && relax < 2 ? 0 : widen));
      const int hi = std::min(kMaxShippedTiles, window.hi + (window.lo == window.hi && relax < 2 ? 0 : widen));
      const int family_gap = relax >= 5 ? 1 : kFamilyGap;
      const int motif_gap = relax >= 4 ? 5 : kMotifGap;
      const int motif_cap = relax >= 6 ? 1000 : kMotifUses;
      auto eligible = [&](const PoolEntry& e) {
        if (e.used || e.rejected || e.tiles < lo || e.tiles > hi) return false;
        const Candidate& c = e.candidate;
        if (number <= 10 && (c.shape.Floors() > 3 || e.free_ratio < 0.2)) return false;  // keep the first boards easy
        if (auto it = family_last.find(c.family); it != family_last.end() && number - it->second < family_gap) {
          return false;
        }
        if (auto it = motif_last.find(e.motif); it != motif_last.end() && number - it->second < motif_gap) {
          return false;
        }
        return motif_uses[e.motif] < motif_cap;
      };
      while (!placed) {
        // The least used family among those that have a layout for this level.
        std::map<std::string, std::vector<size_t>> by_family;
        for (size_t i = 0; i < pool.size(); ++i) {
          if (eligible(pool[i])) by_family[pool[i].candidate.family].push_back(i);
        }
        if (by_family.empty()) break;
        double fewest = 1e18;
        auto share = [&](const std::string& family) { return (family_uses[family] + 1) / FamilyWeight(family); };
        for (const auto& [family, entries] : by_family) fewest = std::min(fewest, share(family));
        std::vector<std::string> families;
        for (const auto& [family, entries] : by_family) {
          if (share(family) <= fewest + 1e-9) families.push_back(family);
        }
        const std::string& family = families[size_t(random.Below(int(families.size())))];
        // Classic slots prefer the traditional boards themselves.
        std::vector<size_t> choices = by_family[family];
        if (number % 50 == 0) {
          if (by_family.count("classic")) {
            choices = by_family["classic"];
          } else {
            // Failing the traditional boards, a stacked one of the same size.
            std::vector<size_t> stacked;
            for (size_t i : choices) {
              if (pool[i].candidate.shape.Floors() >= 3) stacked.push_back(i);
            }
            if (!stacked.empty()) choices = stacked;
          }
        }
        const size_t pick = choices[size_t(random.Below(int(choices.size())))];
        PoolEntry& entry = pool[pick];
        const DealStats stats =
            SampleDeals(entry.candidate.shape, options.deals, Mix(options.seed, uint64_t(number)), options.budget);
        if (stats.undealt > 0 || stats.clearable < options.min_clearable) {
          entry.rejected = true;
          ++run.failed_deals;
          continue;
        }
        entry.used = true;
        const Candidate& c = entry.candidate;
        ++family_uses[c.family];
        ++motif_uses[entry.motif];
        family_last[c.family] = number;
        motif_last[entry.motif] = number;
        run.levels.push_back({number, FileOf(number, options.tutorial_file), target, c, stats});
        placed = true;
      }
    }
    if (!placed) {
      if (log) *log << screen.name << ": no layout for level " << number << " (target " << target << ")\n";
      break;
    }
    if (log && number % 50 == 0) *log << screen.name << ": " << number << " levels planned\n";
  }
  return run;
}

}  // namespace levelgen
