#include "game/rules/board_layout.h"

#include <gtest/gtest.h>

// Reading rows differs by source: shipped files count from the top, edited and community boards from the bottom.
TEST(BoardLayoutTest, RowsAreReadPerSource) {
  auto doc = nlohmann::ordered_json::parse(R"({"width":6,"height":6,"floors":1,"total":2,
      "data":[[[0,0],[2,0]]],"items":[2]})");
  auto shipped = ReadBoardLayout(doc, LayoutSource::Shipped, nullptr);
  auto edited = ReadBoardLayout(doc, LayoutSource::Edited, nullptr);
  ASSERT_TRUE(shipped && edited);
  EXPECT_EQ(shipped->positions[0], (GridPos{0, 0, 5}));
  EXPECT_EQ(edited->positions[1], (GridPos{0, 2, 1}));
}
