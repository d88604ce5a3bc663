#pragma once
// Choosing the community boards a new service starts with: layouts from the level generator's families that
// differ from every numbered level, fit both builds' screens, hold at most 164 tiles (the editor's limit), and
// whose deals the game's own dealer can clear; spread over sizes and families, one of each silhouette.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/levelgen/families.h"

namespace community_seed {

struct SeedOptions {
  int boards = 40;
  int min_tiles = 24;
  int max_tiles = 164;
  int deals = 20;         // sampled per layout
  int min_clearable = 18;  // of those, how many must clear
  uint64_t budget = 200000;
  uint64_t seed = 0xC0FFEE5EEDull;
};

struct SeedBoard {
  levelgen::Candidate layout;
  int clearable = 0;
};

// The keys (levelgen::Shape::Key) of the shipped levels' layouts in these level folders.
std::set<std::string> ShippedLayoutKeys(const std::vector<std::string>& folders);

std::vector<SeedBoard> ChooseSeedBoards(const SeedOptions& options, const std::set<std::string>& shipped,
                                        std::ostream* log);

// A board as the community service stores it: rows counted from the bottom (grid row = y + 1), so that the board
// shows the way its layout was drawn.
nlohmann::ordered_json CommunityDocument(const levelgen::Shape& shape);

// {"boards": [{"name", "family", "tiles", "board"}, ...]}
nlohmann::ordered_json SeedFile(const std::vector<SeedBoard>& boards);

}  // namespace community_seed
