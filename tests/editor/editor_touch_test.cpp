// Building a board with touches: a double tap creates a tile, a tap selects one, a long press drags
// it and the release drops it; the errors, the counts and the keys.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "game/Languages_Editor.h"
#include "platform/core/renderers.h"

namespace {

using Origins = std::vector<GridPos>;

struct EditorTouch : ::testing::Test {
  EditorFixture f;
  Editor* ed = nullptr;
  void SetUp() override { ed = f.OpenWithoutTutorial(); }
  void Build(const Origins& tiles) {
    f.WriteBoard(0, tiles);
    ed = f.Open(0);
  }
  eng::Color ColourOf(int fl, int x, int y) const { return ed->tiles_array(fl, x, y)->color(); }
  // The grid holds exactly the tiles on screen: one origin per tile object, at its own place.
  void ExpectGridMatchesTiles() const {
    int origins = ed->grid().TileCount();
    EXPECT_EQ(origins, ed->_Total);
    for (auto& t : ed->InspectTiles()) {
      int fl = t[0], x = t[1], y = t[2];
      EXPECT_EQ(ed->board_array_master(fl, x, y), 1) << fl << " " << x << " " << y;
      eng::Vec3 at = ed->tiles_array(fl, x, y)->tile->transform().position(), want = ed->Placement(fl, x, y);
      EXPECT_NEAR(at.x, want.x, 1e-4);
      EXPECT_NEAR(at.z, want.z, 1e-4);
      EXPECT_NEAR(at.y, want.y, 1e-4) << "down at its floor's height";
    }
  }
};

TEST_F(EditorTouch, ADoubleTapCreatesATileOrFindsTheNearestFreePlace) {
  f.DoubleTap(0, 5, 4);
  EXPECT_EQ(f.Tiles(), (Origins{{0, 5, 4}}));
  f.Wait(0.3);
  // (6, 4) overlaps (5, 4); its left neighbour is taken, the right one is free.
  f.DoubleTap(0, 6, 4);
  EXPECT_EQ(f.Tiles(), (Origins{{0, 5, 4}, {0, 7, 4}}));
  f.Wait(0.3);
  // Over the two, on floor 1: the new tile bridges them.
  f.DoubleTap(1, 6, 4);
  EXPECT_EQ(f.Tiles(), (Origins{{0, 5, 4}, {0, 7, 4}, {1, 6, 4}}));
  EXPECT_EQ(ed->_Total, 3);
  EXPECT_EQ(f.Text("tiles_count"), "3 tiles");
  // Two taps further apart than 0.2 s are two taps.
  f.Tap(0, 12, 10);
  f.Wait(0.25);
  f.Tap(0, 12, 10);
  EXPECT_EQ(ed->_Total, 3);
  ExpectGridMatchesTiles();
}

TEST_F(EditorTouch, RefusalsShowOneErrorAtATime) {
  Origins tower;
  for (int fl = 0; fl < kEditorFloors; ++fl) tower.push_back({fl, 5, 4});
  Build(tower);
  f.DoubleTap(9, 5, 4);
  EXPECT_TRUE(f.Shown("ErrorMsg"));
  EXPECT_EQ(f.Text("ErrorMsg"), "Too high!");
  f.Wait(0.3);
  f.DoubleTap(0, 17, 4);  // outside the grid, while the first error is still up
  EXPECT_EQ(f.Text("ErrorMsg"), "Too high!");
  f.Wait(1.5);
  EXPECT_FALSE(f.Shown("ErrorMsg"));
  EXPECT_FALSE(ed->is_showing_error);
  f.DoubleTap(0, 17, 4);
  EXPECT_EQ(f.Text("ErrorMsg"), "Out of borders");
  EXPECT_EQ(ed->_Total, kEditorFloors);
  // The box goes to the touch's side, as far as it stays whole on the screen.
  auto* box = f.g.e.FindAny("ErrorMsg")->rectTransform();
  float canvasWidth = ed->Canvas->rectTransform()->size().x;
  EXPECT_FLOAT_EQ(box->anchoredPosition.x, std::min(90.0f, (canvasWidth - box->sizeDelta.x) / 2));
  EXPECT_LE(box->anchoredPosition.y, 140);
}

TEST_F(EditorTouch, The164thTileIsTheLast) {
  // 81 + 81 + 1 tiles: floors 0 and 1 full, one more on floor 2.
  Origins tiles;
  for (int fl = 0; fl < 2; ++fl)
    for (int x = 0; x < 18; x += 2)
      for (int y = 0; y < 18; y += 2) tiles.push_back({fl, x, y});
  tiles.push_back({2, 0, 0});
  Build(tiles);
  ASSERT_EQ(ed->_Total, 163);
  EXPECT_EQ(f.Text("tile_left_count"), "1 tile left");
  f.DoubleTap(2, 4, 4);
  EXPECT_EQ(ed->_Total, 164);
  EXPECT_EQ(f.Text("tile_left_count"), "0 tile left");
  f.Wait(0.3);
  f.DoubleTap(2, 8, 8);
  EXPECT_EQ(ed->_Total, 164);
  EXPECT_EQ(f.Text("ErrorMsg"), "Too many tiles on board!");
}

TEST_F(EditorTouch, TheCountTexts) {
  struct Case {
    int total;
    std::string count, left;  // left empty: hidden
  };
  const Case cases[] = {{0, "0 tile", ""},           {1, "1 tile", ""},          {37, "37 tiles", ""},
                        {153, "153 tiles", ""},      {154, "154 tiles", "10 tiles left"},
                        {162, "162 tiles", "2 tiles left"}, {163, "163 tiles", "1 tile left"},
                        {164, "164 tiles", "0 tile left"}};
  for (const auto& c : cases) {
    ed->_Total = c.total;
    ed->SetTileCountTxt();
    EXPECT_EQ(f.Text("tiles_count"), c.count);
    EXPECT_EQ(f.Shown("tile_left_count"), !c.left.empty()) << c.total;
    if (!c.left.empty()) {
      EXPECT_EQ(f.Text("tile_left_count"), c.left);
    }
  }
}

TEST_F(EditorTouch, ATapSelectsAFreeTileAndTheDeleteButtonWaitsForTheDoubleTapWindow) {
  Build({{0, 4, 4}, {0, 6, 4}, {1, 5, 4}, {0, 12, 8}});
  f.Tap(0, 4, 4);  // under the bridge
  EXPECT_FALSE(ed->tile_selected);
  f.Wait(0.3);
  f.Tap(0, 12, 8);
  EXPECT_TRUE(ed->tile_selected);
  EXPECT_FALSE(f.Shown("Delete_tile"));
  f.Wait(0.25);
  EXPECT_TRUE(f.Shown("Delete_tile"));
  EXPECT_EQ(ColourOf(0, 12, 8), (eng::Color{0.5f, 1, 0.5f, 1}));
  ed->Delete_tile();
  EXPECT_EQ(f.Tiles(), (Origins{{0, 4, 4}, {0, 6, 4}, {1, 5, 4}}));
  EXPECT_FALSE(f.Shown("Delete_tile"));
  EXPECT_EQ(f.Text("tiles_count"), "3 tiles");
  // The tile on top can go; then the two below are free again.
  f.Tap(1, 5, 4);
  f.Wait(0.25);
  ed->Delete_tile();
  f.Tap(0, 4, 4);
  EXPECT_TRUE(ed->tile_selected);
  ExpectGridMatchesTiles();
}

TEST_F(EditorTouch, ATapOnTheFloorDeselectsHalfASecondLater) {
  Build({{0, 6, 6}});
  f.Tap(0, 6, 6);
  f.Wait(0.3);
  f.Tap(0, 12, 12);
  EXPECT_TRUE(ed->tile_selected);
  f.Wait(0.55);
  EXPECT_FALSE(ed->tile_selected);
  EXPECT_FALSE(f.Shown("Delete_tile"));
  EXPECT_EQ(ColourOf(0, 6, 6), eng::Color::White());
}

TEST_F(EditorTouch, ALongPressDragsTheTileAndTheReleaseDropsIt) {
  Build({{0, 4, 4}, {0, 10, 4}});
  f.Drag({0, 4, 4}, {0, 7, 8});
  EXPECT_EQ(f.Tiles(), (Origins{{0, 7, 8}, {0, 10, 4}}));
  EXPECT_FALSE(ed->tile_selected);
  // Onto a tile: the hover floor is the one above it.
  f.Wait(0.3);
  f.Drag({0, 7, 8}, {1, 10, 4});
  EXPECT_EQ(f.Tiles(), (Origins{{0, 10, 4}, {1, 10, 4}}));
  // A quick drag does not show the tile following the finger, but it still drops it.
  f.Wait(0.3);
  f.Drag({1, 10, 4}, {0, 3, 12}, 0.2);
  EXPECT_EQ(f.Tiles(), (Origins{{0, 3, 12}, {0, 10, 4}}));
  ExpectGridMatchesTiles();
}

TEST_F(EditorTouch, ADragOverABadPlaceShowsRedAndTheReleaseSendsTheTileBack) {
  Build({{0, 4, 4}, {0, 10, 4}});
  eng::Vec2 from = f.Over(0, 4, 4), to = f.Over(0, 11, 5);  // overlapping (10, 4)
  f.g.e.input().FeedDown(0, from);
  f.Frames(1);
  for (int i = 1; i <= 40; ++i) {
    f.g.e.input().FeedMove(0, from + (to - from) * (i / 40.0f));
    f.Frames(1);
  }
  EXPECT_EQ(ed->selected_tile->color(), (eng::Color{1, 0.5f, 0.5f, 0.5f}));
  EXPECT_NEAR(ed->selected_tile->tile->transform().position().x, ed->Placement(0, 11, 5).x, 1e-4) << "it follows the finger";
  // Its place is lower than its neighbour's, yet it is drawn over it, so its colour shows.
  EXPECT_GT(ed->selected_tile->tile->transform().position().y, ed->tiles_array(0, 10, 4)->tile->transform().position().y);
  f.g.e.input().FeedUp(0, to);
  f.Frames(1);
  EXPECT_EQ(f.Tiles(), (Origins{{0, 4, 4}, {0, 10, 4}}));
  EXPECT_FALSE(f.Shown("ErrorMsg")) << "a drop where the tile cannot lie shows no message";
  ExpectGridMatchesTiles();
}

TEST_F(EditorTouch, ATileReleasedPastTheEdgeIsClampedOntoTheGrid) {
  Build({{0, 4, 4}, {0, 16, 8}, {0, 8, 8}, {0, 15, 12}});
  // Past the right edge: column 16, on the lowest floor whose origin there is free.
  f.Drag({0, 4, 4}, {0, 18, 8});
  EXPECT_EQ(f.Tiles(), (Origins{{0, 8, 8}, {0, 15, 12}, {0, 16, 8}, {1, 16, 8}}));
  // Clamped onto (16, 11), its tile would overlap (15, 12): refused, the tile goes back.
  f.Wait(0.3);
  f.Drag({0, 8, 8}, {0, 18, 11});
  EXPECT_EQ(f.Tiles(), (Origins{{0, 8, 8}, {0, 15, 12}, {0, 16, 8}, {1, 16, 8}}));
  ExpectGridMatchesTiles();
}

TEST_F(EditorTouch, ASelectedTileMovedByADragFromTheFloorLeavesNoTraceBehind) {
  Build({{0, 4, 4}, {0, 12, 12}});
  f.Tap(0, 4, 4);  // selected; released as a tap
  f.Wait(0.25);
  // A quick drag that starts on the floor carries the selected tile along.
  f.Drag(f.Over(0, 9, 9), f.Over(0, 9, 5), 0.2);
  EXPECT_EQ(f.Tiles(), (Origins{{0, 9, 5}, {0, 12, 12}}));
  EXPECT_EQ(ed->board_array_master(0, 4, 4), 0);
  ExpectGridMatchesTiles();
  // A long one from the floor: the deselection half a second after the touch puts the tile back.
  f.Tap(0, 9, 5);
  f.Wait(0.25);
  f.Drag(f.Over(0, 2, 14), f.Over(0, 6, 14), 0.8);
  EXPECT_FALSE(ed->tile_selected);
  EXPECT_EQ(f.Tiles(), (Origins{{0, 9, 5}, {0, 12, 12}}));
  ExpectGridMatchesTiles();
}

TEST_F(EditorTouch, AMouseDragsThePressedTileAtOnce) {
  Build({{0, 4, 4}});
  // Presses the tile at (x, 4), moves to (x + 4, 4) and waits; did the tile follow?
  auto followsAfter = [&](int x, double seconds) {
    eng::Vec2 from = f.Over(0, x, 4), to = f.Over(0, x + 4, 4);
    f.g.e.input().FeedDown(0, from);
    f.Frames(1);
    f.g.e.input().FeedMove(0, to);
    f.Frames(static_cast<int>(seconds * 60));
    f.g.e.input().FeedMove(0, to + eng::Vec2{1, 0});
    f.Frames(1);
    bool followed = std::fabs(ed->selected_tile->tile->transform().position().x - ed->Placement(0, x + 4, 4).x) < 0.01f;
    f.g.e.input().FeedUp(0, to);
    f.Frames(1);
    f.Wait(0.3);
    return followed;
  };
  EXPECT_FALSE(followsAfter(4, 0.1)) << "a finger needs the long press";
  EXPECT_EQ(f.Tiles(), (Origins{{0, 8, 4}})) << "the release drops it all the same";
  f.g.e.input().SetMousePointer(true);
  EXPECT_TRUE(followsAfter(8, 0.1));
  EXPECT_EQ(f.Tiles(), (Origins{{0, 12, 4}}));
}

TEST_F(EditorTouch, AMouseDoubleClickMayBeSlowerThanADoubleTap) {
  struct Case {
    std::string what;
    bool mouse;
    double gap;
    int tiles;
  };
  const Case cases[] = {
      {"a finger, 0.25 s apart: two taps", false, 0.25, 0},
      {"a mouse, 0.25 s apart: a double click", true, 0.25, 1},
      {"a mouse, 0.4 s apart: two clicks", true, 0.4, 0},
  };
  for (const auto& c : cases) {
    ed = f.OpenWithoutTutorial();
    f.g.e.input().SetMousePointer(c.mouse);
    f.Tap(0, 6, 6);
    f.Wait(c.gap - 1.0 / 60);  // the tap itself takes a frame
    f.Tap(0, 6, 6);
    EXPECT_EQ(ed->_Total, c.tiles) << c.what;
  }
}

TEST_F(EditorTouch, KeysDeleteAndPause) {
  Build({{0, 4, 4}, {0, 8, 4}});
  f.Tap(0, 4, 4);
  f.g.e.input().FeedKey(eng::Key::Delete);
  f.Frames(1);
  EXPECT_EQ(ed->_Total, 2) << "not before the delete button shows";
  f.Wait(0.3);
  f.g.e.input().FeedKey(eng::Key::Backspace);
  f.Frames(1);
  EXPECT_EQ(f.Tiles(), (Origins{{0, 8, 4}}));

  f.g.e.input().FeedBack();
  f.Frames(1);
  EXPECT_FALSE(ed->can_move);
  EXPECT_TRUE(f.Shown("Popup_pause"));
  // With the popup open, touches do nothing.
  f.DoubleTap(0, 12, 12);
  EXPECT_EQ(ed->_Total, 1);
  ed->ShowHelp();
  f.g.e.input().FeedBack();
  f.Frames(1);
  EXPECT_TRUE(f.Shown("Popup_pause")) << "back from help to the pause page";
  f.g.e.input().FeedBack();
  f.Frames(1);
  EXPECT_TRUE(ed->can_move);
  f.Wait(1);
  EXPECT_FALSE(f.Shown("Popup_pause"));
  EXPECT_TRUE(f.Shown("SaveAndQuit"));
}

}  // namespace
