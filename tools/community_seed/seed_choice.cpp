/*
 * Turns the level generator's candidate shapes into a starting list of boards and writes that list
 * as JSON. The keys of the shipped layouts are gathered first, because the choice needs them to
 * leave out shapes already in use. The choice then works in two stages: cheap checks reduce the
 * candidates to a pool, and sampled deals, which are costly, are run only on the layouts picked
 * from it. One seeded random source serves both the sampling and the final shuffle, so adding or
 * moving a draw changes every later one.
 */
#include "tools/community_seed/seed_choice.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>

#include "tools/levelgen/checks.h"
#include "tools/levelgen/screen.h"
#include "game/rules/dealer_random.h"

namespace community_seed {

namespace {

using levelgen::Candidate;
using levelgen::Shape;

// Each entry of "data" is one floor, and "items" caps how many of its points count: with a cap of
// 2 and three points listed, the third is ignored. If either array is absent, the shape stays
// empty.
Shape FromLevelDocument(const nlohmann::json& doc) {
  Shape s;
  const auto& data = doc.value("data", nlohmann::json::array());
  const auto& items = doc.value("items", nlohmann::json::array());
  for (size_t f = 0; f < data.size() && f < items.size(); ++f)
    for (size_t i = 0; i < data[f].size() && i < items[f].get<size_t>(); ++i)
      s.Place(static_cast<int>(f), {data[f][i][0].get<int>(), data[f][i][1].get<int>()});
  return s;
}

// `tiles` holds the count after the shape was made even. `tried` is set when the layout is
// sampled, whether it passes or not.
struct Entry {
  Candidate c;
  int tiles;
  bool tried = false;
};

}  // namespace

std::set<std::string> ShippedLayoutKeys(const std::vector<std::string>& folders) {
  std::set<std::string> keys;
  for (const std::string& folder : folders) {
    // With an error code given, a folder that cannot be opened yields no files instead of
    // throwing.
    std::error_code ec;
    for (const auto& file : std::filesystem::directory_iterator(folder, ec)) {
      const std::string name = file.path().filename().string();
      // The structure document shares the prefix but holds no layout, so it is named separately.
      // Searching backwards from position 0 tests only the start of the name.
      if (name.rfind("level_", 0) != 0 || name == "level_structure.json") continue;
      std::ifstream in(file.path());
      // With exceptions off, malformed text gives a discarded value, which is not an object and so
      // adds no key.
      auto doc = nlohmann::json::parse(in, nullptr, false);
      if (doc.is_object()) keys.insert(FromLevelDocument(doc).Key());
    }
  }
  return keys;
}

std::vector<SeedBoard> ChooseSeedBoards(const SeedOptions& options, const std::set<std::string>& shipped,
                                        std::ostream* log) {
  std::vector<Entry> pool;
  // Starts with the shipped keys and grows with the pool, so one set rejects both kinds of
  // duplicate.
  std::set<std::string> keys = shipped;
  int same_as_level = 0;
  for (Candidate& c : levelgen::AllCandidates(levelgen::Portrait())) {
    // This may change the shape in place, so the count and the key must be taken after it.
    if (!levelgen::MakeEven(c.shape)) continue;
    const int n = c.shape.Count();
    if (n < options.min_tiles || n > options.max_tiles) continue;
    // Played in both builds, so it must show well on both screens.
    if (!levelgen::PassesLayoutChecks(c.shape, levelgen::Portrait()) ||
        !levelgen::PassesLayoutChecks(c.shape, levelgen::Landscape()) || !levelgen::LooksGood(c.shape))
      continue;
    if (c.shape.Floors() == 1 && n > 90) continue;  // a flat sea of tiles
    // Tested apart from the insert below only so that these can be counted for the log.
    if (shipped.count(c.shape.Key())) {
      ++same_as_level;
      continue;
    }
    // Two candidates can come to the same layout; the first one stays.
    if (!keys.insert(c.shape.Key()).second) continue;
    pool.push_back({std::move(c), n});
  }
  if (log) {
    std::map<int, int> bands;
    // Integer division rounds down to a multiple of 20, so 47 tiles fall in band 40.
    for (const Entry& e : pool) ++bands[e.tiles / 20 * 20];
    *log << pool.size() << " candidate layouts (" << same_as_level << " left out as numbered levels); by size:";
    for (auto [band, n] : bands) *log << " " << band << "+: " << n;
    *log << "\n";
  }

  SeededDealerRandom random(options.seed);
  std::map<std::string, int> family_uses;
  std::set<std::string> motifs;
  std::vector<SeedBoard> chosen;
  // With the default options the target starts at 164, is 161 for the second board (140 * 1 / 39
  // gives 3) and ends at 24. The divisor is held to at least 1 so that asking for a single board
  // does not divide by zero.
  for (int i = 0; i < options.boards; ++i) {
    // Sizes spread evenly from the largest, whose layouts are fewest, to the smallest.
    const int target = options.max_tiles - (options.max_tiles - options.min_tiles) * i / std::max(1, options.boards - 1);
    bool placed = false;
    while (!placed) {
      // Among the untried layouts of silhouettes not shown yet, the least used family, then the nearest size.
      Entry* best = nullptr;
      // Looking up a family not used yet adds it with a count of 0, so new families come first.
      // Both comparisons are strict, so on a tie the earlier pool entry stays.
      auto better = [&](const Entry& e) {
        if (!best) return true;
        int fu = family_uses[e.c.family], bu = family_uses[best->c.family];
        if (fu != bu) return fu < bu;
        return std::abs(e.tiles - target) < std::abs(best->tiles - target);
      };
      // The window is a fifth of the target but at least 12 tiles: 32 either way at 164, 12 either
      // way at 24.
      for (Entry& e : pool)
        if (!e.tried && !motifs.count(e.c.motif) && std::abs(e.tiles - target) <= std::max(12, target / 5) && better(e))
          best = &e;
      if (!best)
        for (Entry& e : pool)  // nothing near that size: any size will do
          if (!e.tried && !motifs.count(e.c.motif) && better(e)) best = &e;
      // No untried layout with a new motif is left. This also ends the outer loop, so fewer boards
      // than asked for may be returned.
      if (!best) break;
      // Marked before the result is known, so a rejected layout cannot be picked again and the
      // loop must end.
      best->tried = true;
      auto stats = levelgen::SampleDeals(best->c.shape, options.deals, random.Next(), options.budget);
      // Unknown deals do not count as clearable: 17 clear and 3 unknown out of 20 miss a minimum
      // of 18.
      if (stats.undealt > 0 || stats.clearable < options.min_clearable) {
        if (log)
          *log << "  (" << best->c.motif << ", " << best->tiles << " tiles: " << stats.clearable << "/" << stats.deals
               << " clear, " << stats.unknown << " unknown)\n";
        continue;
      }
      // Counted only on acceptance, so a rejected layout leaves its family and motif open to other
      // entries.
      ++family_uses[best->c.family];
      motifs.insert(best->c.motif);
      chosen.push_back({best->c, stats.clearable});
      placed = true;
      if (log)
        *log << "  " << best->c.family << " / " << best->c.motif << " / " << best->c.style << ": " << best->tiles
             << " tiles, " << best->c.shape.Floors() << " floors, " << stats.clearable << "/" << stats.deals
             << " deals clear\n";
    }
    if (!placed) break;
  }
  // Shown newest first by a new service: mix the sizes rather than climbing from small to large.
  for (size_t i = chosen.size(); i > 1; --i) std::swap(chosen[i - 1], chosen[size_t(random.Below(int(i)))]);
  return chosen;
}

nlohmann::ordered_json CommunityDocument(const Shape& shape) {
  const Shape n = shape.Normalised();
  nlohmann::ordered_json doc = n.ToDocument();
  // Level files count rows from the top (grid row = height - 1 - y); community boards from the bottom
  // (grid row = y + 1): y becomes height - 2 - y, which keeps every tile on its grid row.
  const int height = doc["height"];
  // With height 10, y 8 becomes 0 and y 0 becomes 8; their grid rows stay 1 and 9.
  for (auto& floor : doc["data"])
    for (auto& p : floor) p[1] = height - 2 - p[1].get<int>();
  return doc;
}

nlohmann::ordered_json SeedFile(const std::vector<SeedBoard>& boards) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  // Each inner pair begins with a string, which makes the JSON library read the braces as an
  // object and not as an array.
  for (const SeedBoard& b : boards)
    list.push_back({{"name", b.layout.motif},
                    {"family", b.layout.family},
                    {"style", b.layout.style},
                    {"tiles", b.layout.shape.Count()},
                    {"board", CommunityDocument(b.layout.shape)}});
  return {{"boards", list}};
}

}  // namespace community_seed
