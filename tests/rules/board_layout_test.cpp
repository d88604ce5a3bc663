// Reading board layout documents into grid positions, and refusing the ones that cannot be played.
#include "game/rules/board_layout.h"

#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;

Json Doc(const char* text) { return Json::parse(text); }

// Reading rows differs by source: shipped files count from the top, edited and community boards from the bottom.
TEST(BoardLayoutTest, RowsAreReadPerSource) {
  auto doc = Doc(R"({"width":6,"height":5,"floors":1,"total":2,"data":[[[0,0],[2,3]]],"items":[2]})");
  auto shipped = ReadBoardLayout(doc, LayoutSource::Shipped, nullptr);
  auto edited = ReadBoardLayout(doc, LayoutSource::Edited, nullptr);
  ASSERT_TRUE(shipped && edited);
  EXPECT_EQ(shipped->positions, (std::vector<GridPos>{{0, 0, 4}, {0, 2, 1}}));  // height − 1 − y
  EXPECT_EQ(edited->positions, (std::vector<GridPos>{{0, 0, 1}, {0, 2, 4}}));   // y + 1
}

TEST(BoardLayoutTest, ReadsNumbersLenientlyAndDropsTheLastOfAnOddEditedCount) {
  // Numbers in texts count; positions past "items" do not; an edited board with an odd total loses its last.
  const Json doc = Doc(R"({"width":"8","height":4,"floors":2,"total":3,
                           "data":[[[0,0],[2,0],[4,0]],[[1,1]]],"items":[2,1]})");
  const auto edited = ReadBoardLayout(doc, LayoutSource::Community, nullptr);
  ASSERT_TRUE(edited);
  EXPECT_EQ(edited->width, 8);
  EXPECT_EQ(edited->total, 2);
  EXPECT_EQ(edited->positions, (std::vector<GridPos>{{0, 0, 1}, {0, 2, 1}}));
}

struct Refusal {
  const char* text;
  const char* reason;  // part of the one-line reason
};

TEST(BoardLayoutTest, RefusesBoardsThatCannotBePlayed) {
  const Refusal cases[] = {
      {R"({"width":4,"height":4,"floors":1,"total":2,"data":[[[3,0],[0,0]]],"items":[2]})", "outside"},
      {R"({"width":4,"height":4,"floors":1,"total":2,"data":[[[0,0],[0,0]]],"items":[2]})", "overlap"},
      {R"({"width":6,"height":4,"floors":1,"total":2,"data":[[[0,0],[1,1]]],"items":[2]})", "overlap"},
      {R"({"width":4,"height":4,"floors":1,"total":2,"data":[[[0,0]]],"items":[2]})", "does not hold"},
      {R"({"width":6,"height":4,"floors":1,"total":4,"data":[[[0,0],[2,0]]],"items":[2]})", "does not match"},
      {R"({"width":99,"height":4,"floors":1,"total":2,"data":[[[0,0],[2,0]]],"items":[2]})", "larger"},
      {R"({"width":6,"height":4,"floors":1,"total":3,"data":[[[0,0],[2,0],[4,0]]],"items":[3]})", "odd"},
      // Documents that place no tile, or one, would open a board lost on the spot.
      {R"({"width":8})", "fewer than two"},
      {R"([1,2,3])", "fewer than two"},
      {R"("hello")", "fewer than two"},
      {R"({"total":0,"items":[0]})", "fewer than two"},
      {R"({"width":4,"height":4,"floors":1,"total":1,"data":[[[0,0]]],"items":[1]})", "fewer than two"},
  };
  for (const Refusal& c : cases) {
    std::string why;
    EXPECT_FALSE(ReadBoardLayout(Doc(c.text), LayoutSource::Shipped, &why)) << c.text;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.text << ": " << why;
    EXPECT_EQ(why.find('\n'), std::string::npos) << why;
  }
  // An edited or community board of one tile drops it and has none left.
  std::string why;
  EXPECT_FALSE(ReadBoardLayout(Doc(R"({"width":4,"height":4,"floors":1,"total":1,"data":[[[0,0]]],"items":[1]})"),
                               LayoutSource::Community, &why));
  EXPECT_NE(why.find("fewer than two"), std::string::npos) << why;
}

}  // namespace
