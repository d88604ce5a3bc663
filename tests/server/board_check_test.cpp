/*
 * Feeds layout documents to CheckCommunityBoard and looks at both of its results: the board it
 * returns, or the reason it writes when it returns none. Refused documents are matched against a
 * piece of that reason, so a board turned down for the wrong cause fails too. Accepted ones are
 * checked for their tile count and for the single stored form, which must pass the same check
 * again unchanged.
 */
#include "server/board_check.h"

#include <gtest/gtest.h>

namespace {

using server::CheckCommunityBoard;

// `n` tiles on floor 0 in rows of ten, as the game writes a board (every value a quoted text).
std::string Grid(int n) {
  // Tiles are two cells wide and high, so positions go up in twos: tile 13 lies at (6, 2), the
  // fourth of the second row.
  std::string data;
  for (int i = 0; i < n; ++i)
    data += (i ? ", " : "") + std::string("[ \"") + std::to_string(2 * (i % 10)) + "\", \"" + std::to_string(2 * (i / 10)) +
            "\" ]";
  // The height leaves room for the last, partly filled row: 164 tiles need rows 0 to 33, and 2 *
  // (16 + 1) is 34. When n is a multiple of ten, one tile row stays empty, which does no harm.
  return "{\"width\":\"20\", \"height\":\"" + std::to_string(2 * (n / 10 + 1)) + "\", \"data\":[ [ " + data +
         " ] ], \"items\":[ \"" + std::to_string(n) + "\" ], \"floors\":\"1\", \"total\":\"" + std::to_string(n) + "\"}";
}

// Every board the game itself would refuse to play, and the ones only the service refuses.
TEST(BoardCheckTest, RefusesBoardsThatCannotBePlayed) {
  struct Case {
    const char* what;
    std::string json;
    const char* reason;  // part of the answer's text
  };
  // Several faults can meet in one document, and the reason shows which check spoke first. The
  // oversized board has 166 tiles, not 165, so that it can't be refused for an odd count instead.
  const std::vector<Case> cases = {
      {"no text", "", "missing"},
      {"not JSON", "{\"width\":", "not JSON"},
      {"an array", "[1, 2]", "not a layout"},
      {"nested beyond any board", std::string(200, '[') + std::string(200, ']'), "not a layout"},
      {"no tiles", R"({"width":4,"height":2,"floors":1,"total":0,"data":[[]],"items":[0]})", "no tiles"},
      {"odd count", R"({"width":6,"height":2,"floors":1,"total":3,"data":[[[0,0],[2,0],[4,0]]],"items":[3]})", "odd"},
      {"more than the editor lays", Grid(166), "more than 164"},
      {"a grid wider than the game shows", R"({"width":65,"height":2,"floors":1,"total":2,"data":[[[0,0],[2,0]]],"items":[2]})", "larger"},
      {"too many floors", R"({"width":4,"height":2,"floors":11,"total":2,"data":[[[0,0],[2,0]]],"items":[2]})", "larger"},
      {"negative size", R"({"width":-4,"height":2,"floors":1,"total":2,"data":[[[0,0],[2,0]]],"items":[2]})", "negative"},
      {"negative position", R"({"width":6,"height":2,"floors":1,"total":2,"data":[[[0,0],[-2,0]]],"items":[2]})", "negative"},
      {"a tile outside the grid", R"({"width":4,"height":2,"floors":1,"total":2,"data":[[[0,0],[3,0]]],"items":[2]})", "outside"},
      {"two tiles overlapping", R"({"width":6,"height":4,"floors":1,"total":2,"data":[[[0,0],[1,1]]],"items":[2]})", "overlap"},
      {"items beyond the positions", R"({"width":6,"height":2,"floors":1,"total":4,"data":[[[0,0],[2,0]]],"items":[4]})", "does not hold"},
      {"fewer tiles than total", R"({"width":8,"height":2,"floors":1,"total":4,"data":[[[0,0],[2,0]]],"items":[2]})", "count does not match"},
      {"more tiles than total", R"({"width":8,"height":2,"floors":1,"total":2,"data":[[[0,0],[2,0],[4,0]]],"items":[3]})", "more tiles than it says"},
  };
  for (const Case& c : cases) {
    std::string why;
    // The text is printed with a mismatch, since a refusal for another reason is the likely way
    // for a case to break when the checks are reordered.
    EXPECT_FALSE(CheckCommunityBoard(c.json, &why)) << c.what;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
  }
}

// 164 is the limit itself and must pass; the refused 166 above is the next even count.
TEST(BoardCheckTest, TakesTheEditorsLargestBoard) {
  std::string why;
  auto board = CheckCommunityBoard(Grid(164), &why);
  ASSERT_TRUE(board) << why;
  EXPECT_EQ(board->layout.total, 164);
}

// Quoted numbers become numbers, positions past a floor's count and the editor's own keys are dropped; what is
// left reads back as the same board.
TEST(BoardCheckTest, StoresTheLayoutInOneForm) {
  std::string why;
  // Floor 0 lists three positions but its count is 2, so (4, 0) goes. Floor 1 has a count of 0 and
  // loses both, among them (9, 9), which lies outside the 6 × 4 grid and yet does not get the
  // board refused.
  auto board = CheckCommunityBoard(R"({"width":"6","height":"4","data":[[["0","0"],["2","0"],["4","0"]],[["1","0"],["9","9"]]],)"
                                   R"("items":["2","0"],"floors":"2","total":"2","published":"no"})",
                                   &why);
  ASSERT_TRUE(board) << why;
  EXPECT_EQ(board->document,
            R"({"width":6,"height":4,"data":[[[0,0],[2,0]],[]],"items":[2,0],"floors":2,"total":2})");
  // The stored text must be a fixed point: checking it again may change neither the document nor
  // the positions.
  auto again = CheckCommunityBoard(board->document, &why);
  ASSERT_TRUE(again) << why;
  EXPECT_EQ(again->document, board->document);
  EXPECT_EQ(again->layout.positions, board->layout.positions);
}

}  // namespace
