// Dealt boards written as JSON, the form tools and the runner's dump give the solver.
#include "game/rules/dealt_board.h"

#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;

TEST(ParseDealtBoard, TakesBothFormsAndRefusesOthers) {
  const auto plain = ParseDealtBoard(Json::parse(R"({"width":4,"height":2,"floors":1,"tiles":[[0,0,1,3],[0,2,1,3]]})"));
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->TileCount(), 2);
  EXPECT_EQ(plain->face({0, 2, 1}), 3);
  const auto dump = ParseDealtBoard(Json::parse(
      R"({"scene":"base","controller":{"_X_tiles":4,"_Y_tiles":2,"_Floors":1,"tiles_left":2},
          "LevelSelection":{},"tiles":[[0,0,1,3,true],[0,2,1,3,true]]})"));
  ASSERT_TRUE(dump);
  EXPECT_EQ(dump->width(), 4);

  const char* bad[] = {
      R"({"width":4,"height":2,"floors":1})",                        // no tiles
      R"({"width":4,"height":2,"floors":1,"tiles":[[0,0,1]]})",      // no face
      R"({"width":4,"height":2,"floors":1,"tiles":[[0,0.5,1,3]]})",  // not an integer
      R"({"width":4,"height":2,"floors":1,"tiles":[[0,3,1,3]]})",    // column past width − 2
      R"({"width":4,"height":2,"floors":1,"tiles":[[0,0,0,3]]})",    // row 0 holds no origin
      R"({"width":4,"height":2,"floors":1,"tiles":[[1,0,1,3]]})",    // floor past the last
      R"({"width":4,"height":2,"floors":1,"tiles":[[0,0,1,42]]})",   // no such face
      R"({"width":4,"height":2,"floors":1,"tiles":[[0,0,1,3],[0,0,1,4]]})",  // one origin twice
      R"({"width":99999,"height":2,"floors":1,"tiles":[]})",         // beyond what the game can hold
      R"({"controller":{"_X_tiles":4},"tiles":[]})",                 // no rows or floors
  };
  for (const char* text : bad) {
    std::string why;
    EXPECT_FALSE(ParseDealtBoard(Json::parse(text), &why)) << text;
    EXPECT_FALSE(why.empty()) << text;
  }
}

}  // namespace
