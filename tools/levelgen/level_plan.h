#pragma once
// Choosing a layout for every numbered level of a build: the tile counts rise from the tutorial's 8 to the
// 144-tile classics and beyond, with breathers between harder boards, and families take turns.
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tools/levelgen/checks.h"
#include "tools/levelgen/families.h"

namespace levelgen {

struct PlanOptions {
  int levels = 500;
  int tutorial_file = 305;   // level 1's file, the same in both builds
  uint64_t seed = 0x7E55E1A7E2024ull;
  int deals = 40;            // deals sampled per layout
  int min_clearable = 37;    // of those, how many must be clearable for the layout to ship
  uint64_t budget = 300000;  // solver positions per deal
};

struct Level {
  int number = 0;  // 1 for the tutorial
  int file = 0;    // level file number
  int target = 0;  // the tile count it aimed at
  Candidate layout;
  DealStats stats;
};

struct LevelRun {
  std::vector<Level> levels;  // in level order
  int pool = 0;               // candidates that passed the layout checks
  std::map<std::string, int> rejected;  // why other candidates did not
  int failed_deals = 0;       // chosen layouts dropped because their deals did not clear often enough
};

// The 8-tile tutorial: a 3 x 2 ground with two tiles on it, dealt the same every time by the game.
Shape TutorialShape();

// File number of level `number` (1-based): the tutorial's for level 1, then 1, 2, ... skipping it.
int FileOf(int number, int tutorial_file);

// How many tiles level `number` aims at.
int TargetTiles(int number, uint64_t seed);

LevelRun PlanLevels(const Screen& screen, const PlanOptions& options, std::ostream* log);

}  // namespace levelgen
