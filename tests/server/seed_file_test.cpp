#include <gtest/gtest.h>

#include <fstream>

#include "platform/res/resources.h"
#include "server/community_seed.h"
#include "temp_dir.h"

namespace {

TEST(SeedFileTest, ABrokenSeedFileNamesTheBoard) {
  TempDir dir;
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
