// An edited board written as its layout document and read back onto the editor's grid.
#include "game/rules/edited_board.h"

#include <gtest/gtest.h>

#include "game/rules/board_layout.h"
#include "platform/doc/stored_document.h"

namespace {

using nlohmann::ordered_json;
using Origins = std::vector<GridPos>;

// Puts one origin per entry on an editor grid, each entry read as floor, column, row. Rows go in
// unchanged and match offset_y plus y in the document, without the 1 that ReadBoardLayout adds for
// an edited board. The row count can be lowered to read a document onto a shorter screen.
BoardModel Grid(const Origins& tiles, int rows = 14) {
  BoardModel g(kEditorColumns, rows, kEditorFloors);
  for (auto [f, x, y] : tiles) SetOrigin(g, f, x, y, true);
  return g;
}

ordered_json Save(const Origins& tiles, const ordered_json* existing = nullptr) {
  auto doc = EditedBoardDocument(Grid(tiles), existing);
  // ASSERT_TRUE cannot be used in a function that returns a value. A refused board is reported
  // here, and the caller goes on with a null document whose members then compare unequal, instead
  // of reading an empty optional.
  EXPECT_TRUE(doc.has_value());
  return doc.value_or(ordered_json());
}

// Stacks n tiles on one spot, floors 0 to n − 1, so each floor counts one tile and an odd n loses
// its top one.
Origins Tower(int x, int y, int n) {
  Origins t;
  for (int f = 0; f < n; ++f) t.push_back({f, x, y});
  return t;
}

TEST(EditedBoardTest, ANewDocumentInItsMemberOrder) {
  ordered_json doc = Save({{0, 3, 2}, {0, 5, 2}, {0, 7, 2}});
  std::vector<std::string> keys;
  for (auto& [k, v] : doc.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"published", "offset_x", "offset_y", "width", "height", "data", "items",
                                             "floors", "total"}));
  EXPECT_EQ(doc["published"], "no");
  // The odd count drops the last scanned tile; the box still spans it.
  EXPECT_EQ(doc["offset_x"], 3);
  EXPECT_EQ(doc["offset_y"], 2);
  // A tile covers two columns, so the box runs from 3 to 7 + 2 and is 6 wide; the two tiles
  // written would need only 4.
  EXPECT_EQ(doc["width"], 6);
  EXPECT_EQ(doc["height"], 2);
  EXPECT_EQ(doc["data"], ordered_json::parse("[[[0,0],[2,0]]]"));
  EXPECT_EQ(doc["items"], ordered_json::parse("[2]"));
  EXPECT_EQ(doc["floors"], 1);
  EXPECT_EQ(doc["total"], 2);
}

TEST(EditedBoardTest, FloorsCountUpToTheFirstEmptyOneAndTheTotalIsEven) {
  struct Case {
    std::string what;
    Origins tiles;
    int floors, total;
    ordered_json items;
  };
  // Dropping the odd tile comes before the floors are counted. In the tower of three it empties
  // floor 2, leaving two floors; in the last case 3 + 2 = 5 tiles become 4 and floor 1 keeps one,
  // giving items of 3 and 1.
  const Case cases[] = {
      {"one tile on floor 0, one on floor 1", {{0, 5, 4}, {1, 5, 4}}, 2, 2, {1, 1}},
      {"the third alone on floor 2 is left out", Tower(5, 4, 3), 2, 2, {1, 1}},
      {"ten floors", Tower(5, 4, kEditorFloors), 10, 10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"the last of an odd floor goes", {{0, 2, 2}, {0, 4, 2}, {0, 2, 6}, {1, 2, 2}, {1, 2, 4}}, 2, 4, {3, 1}},
  };
  for (const auto& c : cases) {
    ordered_json doc = Save(c.tiles);
    EXPECT_EQ(doc["floors"], c.floors) << c.what;
    EXPECT_EQ(doc["total"], c.total) << c.what;
    EXPECT_EQ(doc["items"], c.items) << c.what;
    EXPECT_EQ(doc["data"].size(), c.items.size()) << c.what;
  }
}

TEST(EditedBoardTest, PositionsGoColumnByColumnRelativeToFloor0sCorner) {
  // The corner takes the smallest column and the smallest row separately: 6 and 4. Width is 10 + 2
  // − 6 = 6 and height 8 + 2 − 4 = 6. Floor 1 is measured from the same corner, so its tile at (7,
  // 5) becomes [1,1].
  ordered_json doc = Save({{0, 8, 6}, {0, 6, 8}, {0, 6, 4}, {0, 10, 4}, {1, 7, 5}, {1, 9, 5}});
  EXPECT_EQ(doc["offset_x"], 6);
  EXPECT_EQ(doc["offset_y"], 4);
  EXPECT_EQ(doc["width"], 6);
  EXPECT_EQ(doc["height"], 6);
  EXPECT_EQ(doc["data"], ordered_json::parse("[[[0,0],[0,4],[2,2],[4,0]], [[1,1],[3,1]]]"));
}

TEST(EditedBoardTest, ABoardWithNothingToPlayIsNeverWritten) {
  EXPECT_FALSE(EditedBoardDocument(Grid({}), nullptr).has_value());
  // One tile alone would leave a document of no tile at all, which no game screen can play.
  EXPECT_FALSE(EditedBoardDocument(Grid({{0, 5, 4}}), nullptr).has_value());
  // The limit is on the number of tiles: two are enough, even one on top of the other.
  EXPECT_TRUE(EditedBoardDocument(Grid({{0, 5, 4}, {1, 5, 4}}), nullptr).has_value());
}

TEST(EditedBoardTest, ASaveOverAnOlderOneReplacesTheBoardAndKeepsEverythingElse) {
  // Four floors are stored first, so merging the lists instead of replacing them would leave data
  // and items with four entries.
  ordered_json old = Save(Tower(5, 4, 4));
  old["published"] = "yes";
  old["note"] = "kept";
  // Every tile of the top floors deleted: nothing of them may remain.
  ordered_json doc = Save({{0, 5, 4}, {1, 5, 4}}, &old);
  EXPECT_EQ(doc["published"], "yes");
  EXPECT_EQ(doc["note"], "kept");
  EXPECT_EQ(doc["data"].size(), 2u);
  EXPECT_EQ(doc["items"], ordered_json::parse("[1,1]"));
  EXPECT_EQ(doc["floors"], 2);
  EXPECT_EQ(doc.begin().key(), "published") << "members keep their places";
  EXPECT_EQ(std::prev(doc.end()).key(), "note");
  EXPECT_EQ(EditedBoardTiles(doc, Grid({})), (Origins{{0, 5, 4}, {1, 5, 4}}));
}

TEST(EditedBoardTest, AStoredBoardComesBackWhereItWasBuiltAndPlaysOnTheGameScreen) {
  Origins tiles = {{0, 12, 10}, {0, 3, 2}, {0, 5, 2}, {0, 4, 4}, {1, 4, 3}, {1, 12, 10}};
  // Out of their scan order on purpose: the grid reads back in its own order.
  auto doc = EditedBoardDocument(Grid(tiles), nullptr);
  ASSERT_TRUE(doc);
  // Going through the stored bytes checks the form a saved board is really read from, not just the
  // document in memory.
  auto stored = doc::DecodeStored(doc::EncodeStored(*doc).bytes);
  ASSERT_TRUE(stored.ok());
  EXPECT_EQ(EditedBoardTiles(stored.value, Grid({})), Grid(tiles).Tiles());
  std::string why;
  auto layout = ReadBoardLayout(stored.value, LayoutSource::Edited, &why);
  ASSERT_TRUE(layout) << why;
  EXPECT_EQ(layout->total, 6);
}

TEST(EditedBoardTest, ReadingKeepsToTheGridOfThisScreen) {
  // Offsets are added before the range check: [4,0] lands on (6, 8), while −3 gives column −1 and
  // 20 gives column 22.
  ordered_json doc = ordered_json::parse(R"({"offset_x":"2","offset_y":"8","width":"6","height":"6",
      "data":[[["0","0"],["4","0"],["0","4"],["0","0"],["-3","0"],["20","0"]],[["2","2"]]],
      "items":["6","9"],"floors":"2","total":"6"})");
  // 14 rows: (2, 12) fits, a row of 12 + 1 would not; a 10-row grid loses (2, 12) and (4, 10).
  EXPECT_EQ(EditedBoardTiles(doc, Grid({})), (Origins{{0, 2, 8}, {0, 6, 8}, {0, 2, 12}, {1, 4, 10}}))
      << "a repeated cell, a negative column and one past the edge are left out; items past the list ignored";
  // With ten rows, an origin on row 8 covers rows 8 and 9 and is the last that fits.
  EXPECT_EQ(EditedBoardTiles(doc, Grid({}, 10)), (Origins{{0, 2, 8}, {0, 6, 8}}));
  // The huge count must not be trusted when data is no list: the answer is an empty board.
  EXPECT_TRUE(EditedBoardTiles(ordered_json::parse(R"({"data":"x","items":[1000000]})"), Grid({})).empty());
  EXPECT_TRUE(EditedBoardTiles(ordered_json::parse("[1,2]"), Grid({})).empty());
}

}  // namespace
