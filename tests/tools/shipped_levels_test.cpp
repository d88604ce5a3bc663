// The level files both builds ship: every one must load, deal and show its tiles large enough to tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "game/rules/board_layout.h"
#include "game/rules/board_model.h"
#include "game/rules/free_rule.h"
#include "game/rules/layout_lint.h"
#include "game/rules/move_search.h"
#include "game/rules/solver.h"
#include "game/rules/tutorial_deal.h"

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

constexpr int kTutorialFile = 305;

struct Build {
  const char* folder;
  double aspect;     // of the reference screen: 360 x 640 or 640 x 360
  double min_size;   // the camera's smallest framing
  int bottom_rows, top_rows;
  bool portrait;
};

const Build kBuilds[] = {
    {"Levels", 360.0 / 640.0, 40, 5, 4, true},
    {"Levels_landscape", 640.0 / 360.0, 20, 4, 3, false},
};

void PrintTo(const Build& build, std::ostream* os) { *os << build.folder; }

Json ReadJson(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return Json::parse(text.str(), nullptr, false);
}

// The board camera's first framing: ground tiles only, 1.5 columns either side, the build's row margins.
double FramingSize(const BoardModel& board, const Build& build) {
  double min_x = 1e9, max_x = -1e9, min_z = 1e9, max_z = -1e9;
  for (const GridPos& t : board.Tiles()) {
    if (t.f != 0) continue;
    min_x = std::min(min_x, 2.9 * t.c);
    max_x = std::max(max_x, 2.9 * t.c);
    min_z = std::min(min_z, 4.1 * t.r);
    max_z = std::max(max_z, 4.1 * t.r);
  }
  min_x -= 1.5 * 2.9;
  max_x += 1.5 * 2.9;
  min_z -= 4.1 * build.bottom_rows;
  max_z += 4.1 * build.top_rows;
  return std::max({build.min_size, (max_z - min_z) / 2, ((max_x - min_x) / 2) / build.aspect});
}

// Positions per floor, moved to the origin and sorted: two files with the same text here are one layout.
std::string Normalised(const Json& doc) {
  int min_x = 1 << 30, min_y = 1 << 30;
  for (const auto& floor : doc["data"]) {
    for (const auto& p : floor) {
      min_x = std::min(min_x, p[0].get<int>());
      min_y = std::min(min_y, p[1].get<int>());
    }
  }
  std::string key;
  for (const auto& floor : doc["data"]) {
    std::vector<std::pair<int, int>> positions;
    for (const auto& p : floor) positions.push_back({p[0].get<int>() - min_x, p[1].get<int>() - min_y});
    std::sort(positions.begin(), positions.end());
    for (const auto& [x, y] : positions) key += std::to_string(x) + "," + std::to_string(y) + ";";
    key += "|";
  }
  return key;
}

class ShippedLevels : public ::testing::TestWithParam<Build> {
 protected:
  fs::path Folder() const { return fs::path(TESSELANE_DATA_DIR) / GetParam().folder; }
};

TEST_P(ShippedLevels, StructureNamesAFileForEveryLevel) {
  const Json structure = ReadJson(Folder() / "level_structure.json");
  ASSERT_TRUE(structure.is_object());
  ASSERT_TRUE(structure["count"].is_number_integer());
  const int count = structure["count"].get<int>();
  EXPECT_GE(count, 500);
  ASSERT_TRUE(structure["ids"].is_array());
  ASSERT_EQ(int(structure["ids"].size()), count);
  EXPECT_EQ(structure["ids"][0], kTutorialFile);
  for (const auto& id : structure["ids"]) {
    ASSERT_TRUE(id.is_number_integer());
    EXPECT_TRUE(fs::exists(Folder() / ("level_" + std::to_string(id.get<int>()) + ".json"))) << id;
  }
}

TEST_P(ShippedLevels, EveryFileIsAPlayableBoardThatFits) {
  const Build& build = GetParam();
  std::set<std::string> layouts;
  int files = 0;
  for (const auto& entry : fs::directory_iterator(Folder())) {
    const std::string name = entry.path().filename().string();
    if (name == "level_structure.json" || name.rfind("level_", 0) != 0) continue;
    ++files;
    const Json doc = ReadJson(entry.path());
    ASSERT_TRUE(doc.is_object()) << name;
    const auto problems = ValidateLayout(doc);
    EXPECT_TRUE(problems.empty()) << name << ": " << (problems.empty() ? "" : problems[0]);
    // Plain numbers only, and a grid of sane size.
    for (const char* key : {"width", "height", "floors", "total"}) EXPECT_TRUE(doc[key].is_number_integer()) << name;
    EXPECT_LE(doc["width"].get<int>(), 64) << name;
    EXPECT_LE(doc["height"].get<int>(), 64) << name;
    EXPECT_LE(doc["total"].get<int>(), 1000) << name;
    EXPECT_EQ(doc["total"].get<int>() % 2, 0) << name;

    std::string why;
    const auto layout = ReadBoardLayout(doc, LayoutSource::Shipped, &why);
    ASSERT_TRUE(layout) << name << ": " << why;
    const BoardModel board = BoardModel::FromLayout(*layout);
    // The dealer needs two free tiles to start.
    EXPECT_GE(FreeTiles(board).size(), 2u) << name;
    // At the reference screen a tile is at least 30 px wide in portrait, 34 px tall in landscape.
    const double size = FramingSize(board, build);
    if (build.portrait) {
      EXPECT_GE(5.8 * 640 / (2 * size), 30.0) << name << " framing size " << size;
    } else {
      EXPECT_GE(8.2 * 360 / (2 * size), 34.0) << name << " framing size " << size;
    }
    layouts.insert(Normalised(doc));
  }
  EXPECT_GE(files, 300);
  EXPECT_GE(layouts.size(), 300u);
}

TEST_P(ShippedLevels, TutorialDealClearsAndStartsPlain) {
  const Json doc = ReadJson(Folder() / ("level_" + std::to_string(kTutorialFile) + ".json"));
  const auto layout = ReadBoardLayout(doc, LayoutSource::Shipped, nullptr);
  ASSERT_TRUE(layout);
  BoardModel board = BoardModel::FromLayout(*layout);
  ASSERT_EQ(board.TileCount(), 8);
  // The game's fixed deal.
  std::vector<int> faces(8, 0);
  DealTutorial(board, faces);
  EXPECT_EQ(board.floors(), 2);
  const auto tiles = board.Tiles();
  EXPECT_TRUE(std::any_of(tiles.begin(), tiles.end(), [](const GridPos& t) { return t.f == 1; }));

  const auto solution = Solve(board, 10000);
  ASSERT_EQ(solution.verdict, Verdict::Solvable);
  EXPECT_TRUE(IsWinningOrder(board, solution.order));

  // One pair is takeable at first, and it lies on top: taking it opens the tiles below.
  const auto free = FreeTiles(board);
  std::vector<TilePair> pairs;
  for (size_t i = 0; i < free.size(); ++i)
    for (size_t j = i + 1; j < free.size(); ++j)
      if (board.face(free[i]) == board.face(free[j])) pairs.push_back({free[i], free[j]});
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0].first.f, 1);
  EXPECT_EQ(pairs[0].second.f, 1);
}

INSTANTIATE_TEST_SUITE_P(Builds, ShippedLevels, ::testing::ValuesIn(kBuilds),
                         [](const auto& info) { return std::string(info.param.portrait ? "portrait" : "landscape"); });

}  // namespace
