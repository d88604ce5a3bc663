#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include "platform/res/resources.h"
#include "server/board_check.h"
#include "server/community_seed.h"
#include "tests/platform/store/temp_folder.h"

namespace {

TEST(SeedFileTest, ABrokenSeedFileNamesTheBoard) {
  TempFolder dir;
  auto path = (dir.path() / "seed.json").string();
  { std::ofstream(path) << R"({"boards":[{"board":{"width":4,"height":2,"floors":1,"total":2,"data":[[[0,0],[2,0]]],"items":[2]}},
                                         {"board":{"width":4,"height":2,"floors":1,"total":2,"data":[[[0,0],[1,0]]],"items":[2]}}]})"; }
  server::ThumbnailPainter painter(eng::Resources::DefaultAssetDir());
  try {
    server::ReadSeedBoards(path, painter, 0);
    FAIL() << "an overlapping board was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("board 2"), std::string::npos) << e.what();
  }
}

}  // namespace

namespace {

// A layout as a set of grid places moved to the origin, to tell two boards apart whatever their grid size.
std::set<std::tuple<int, int, int>> Places(const BoardLayout& b) {
  int c0 = 1 << 20, r0 = 1 << 20;
  for (const GridPos& p : b.positions) c0 = std::min(c0, p.c), r0 = std::min(r0, p.r);
  std::set<std::tuple<int, int, int>> out;
  for (const GridPos& p : b.positions) out.insert({p.f, p.c - c0, p.r - r0});
  return out;
}

TEST(SeedFileTest, TheShippedSeedBoardsArePlayableDistinctAndNotNumberedLevels) {
  const std::string data = eng::Resources::DefaultAssetDir();
  server::ThumbnailPainter painter(data);
  auto boards = server::ReadSeedBoards(data + "/community_seed.json", painter, 0);  // checked as uploads are
  ASSERT_GE(boards.size(), 30u);
  std::set<std::set<std::tuple<int, int, int>>> levels, seeds;
  for (const char* folder : {"/Levels", "/Levels_landscape"})
    for (const auto& file : std::filesystem::directory_iterator(data + folder)) {
      std::ifstream in(file.path());
      auto doc = nlohmann::ordered_json::parse(in, nullptr, false);
      if (auto layout = ReadBoardLayout(doc, LayoutSource::Shipped, nullptr)) levels.insert(Places(*layout));
    }
  ASSERT_GT(levels.size(), 500u);
  for (const server::NewBoard& b : boards) {
    EXPECT_LE(b.tiles, server::kMaxCommunityTiles);
    auto layout = ReadBoardLayout(nlohmann::ordered_json::parse(b.document), LayoutSource::Community, nullptr);
    ASSERT_TRUE(layout);
    EXPECT_FALSE(levels.count(Places(*layout))) << b.document;
    EXPECT_TRUE(seeds.insert(Places(*layout)).second) << "twice: " << b.document;
    EXPECT_EQ(b.thumbnailPng.substr(1, 3), "PNG");
  }
}

}  // namespace
