// The board camera: framing, pinch and pan within the board's box, and re-framing as edges clear.
#include <gtest/gtest.h>

#include "game/CameraController.h"
#include "game_fixture.h"

namespace {

using Floors = std::vector<std::vector<std::pair<int, int>>>;

// A wide rectangle of ground tiles: 10 across and 3 down.
nlohmann::ordered_json Wide() {
  Floors f(1);
  for (int y = 0; y < 6; y += 2)
    for (int x = 0; x < 20; x += 2) f[0].push_back({x, y});
  return MakeBoard(22, 8, f);
}

struct CameraTest : ::testing::Test {
  GameFixture g;
  BoardManager* b = nullptr;
  CameraController* cam = nullptr;
  // Ads off: no banner takes a strip of the view, so the framing uses the whole screen.
  CameraTest() { g.prefs->SetString("noads", "yes"); }
  void Play(const nlohmann::ordered_json& doc) {
    b = g.PlayCommunity(doc);
    cam = b->cam;
  }
  void Touch2(eng::Vec2 a0, eng::Vec2 b0, eng::Vec2 a1, eng::Vec2 b1) {
    g.e.input().FeedDown(1, a0);
    g.e.input().FeedDown(2, b0);
    g.Frames(1);
    g.e.input().FeedMove(1, a1);
    g.e.input().FeedMove(2, b1);
    g.Frames(1);
    g.e.input().FeedUp(1, a1);
    g.e.input().FeedUp(2, b1);
    g.Frames(2);
  }
};

TEST_F(CameraTest, FramingCoversTheGroundTilesWithMargins) {
  Play(Wide());
  // Columns 0..18 at 2.9 each, rows 1..5 at 4.1 each, with 1.5 columns and 5/4 rows of margin.
  EXPECT_NEAR(cam->min_x, -4.35f, 1e-4);
  EXPECT_NEAR(cam->max_x, 18 * 2.9f + 4.35f, 1e-4);
  EXPECT_NEAR(cam->min_y, 4.1f - 20.5f, 1e-4);
  EXPECT_NEAR(cam->max_y, 5 * 4.1f + 16.4f, 1e-4);
  float across = (cam->max_x - cam->min_x) / 2 / (360.0f / 640.0f);
  EXPECT_NEAR(cam->size, across, 1e-3);
  EXPECT_TRUE(cam->wider_than_higher);
  EXPECT_EQ(cam->maxZoom, cam->size);
  EXPECT_EQ(cam->m_Camera->orthographicSize, cam->size);
  eng::Vec3 p = cam->gameObject()->transform().position();
  EXPECT_NEAR(p.x, (cam->min_x + cam->max_x) / 2, 1e-4);
  EXPECT_NEAR(p.z, (cam->min_y + cam->max_y) / 2, 1e-4);
  // The table covers the view: a plane of 10 units scaled (t, 1, s) in portrait.
  eng::Vec3 s = cam->background->transform().localScale();
  EXPECT_NEAR(s.z * 10, 2 * cam->maxZoom, 1e-3);
  EXPECT_NEAR(s.x * 10, 2 * cam->maxZoom * 360.0f / 640.0f, 1e-3);
}

TEST_F(CameraTest, PinchStopsAtTheFramedSizeAndTheNearestZoomAndNeverPans) {
  Play(Wide());
  float framed = cam->size;
  eng::Vec3 before = cam->gameObject()->transform().position();
  Touch2({150, 300}, {210, 300}, {100, 300}, {260, 300});  // spread by 100 px: zoom in 30
  EXPECT_NEAR(cam->size, std::max(cam->minZoom, framed - 30), 1e-3);
  Touch2({100, 300}, {260, 300}, {60, 300}, {300, 300});  // far in: stops at minZoom
  EXPECT_EQ(cam->size, cam->minZoom);
  Touch2({60, 300}, {300, 300}, {179, 300}, {181, 300});  // pinch out: stops at maxZoom
  EXPECT_EQ(cam->size, framed);
  eng::Vec3 after = cam->gameObject()->transform().position();
  EXPECT_NEAR(after.x, before.x, 1e-3);
}

TEST_F(CameraTest, OneFingerPansWithinTheBoxAndThreeDoNothing) {
  Play(Wide());
  Touch2({150, 300}, {210, 300}, {60, 300}, {300, 300});  // zoom in first
  float size = cam->size;
  eng::Vec3 start = cam->gameObject()->transform().position();
  g.e.input().FeedDown(0, {180, 300});
  g.Frames(1);
  g.e.input().FeedMove(0, {170, 300});  // 10 px left: the board follows the finger
  g.Frames(1);
  eng::Vec3 moved = cam->gameObject()->transform().position();
  EXPECT_NEAR(moved.x, start.x + 10 * cam->panSpeed, 1e-3);
  EXPECT_EQ(cam->size, size);
  g.e.input().FeedMove(0, {-2000, 300});  // far: clamped to the box
  g.Frames(1);
  float w = cam->size * 360.0f / 640.0f;
  EXPECT_NEAR(cam->gameObject()->transform().position().x, cam->max_x - w, 1e-3);
  g.e.input().FeedUp(0, {-2000, 300});
  g.Frames(2);
  eng::Vec3 p = cam->gameObject()->transform().position();
  for (int id : {4, 5, 6}) g.e.input().FeedDown(id, {100.0f + id * 20, 200});
  g.Frames(1);
  for (int id : {4, 5, 6}) g.e.input().FeedMove(id, {300.0f + id * 40, 400});
  g.Frames(1);
  EXPECT_EQ(cam->gameObject()->transform().position(), p);
  EXPECT_EQ(cam->size, size);
}

TEST_F(CameraTest, ClearingEdgeColumnsReframesAndInnerTilesDoNot) {
  Play(Wide());
  // Inside the box: never.
  EXPECT_FALSE(cam->ResetCamera(0, 8, 3));
  // The leftmost column while others of it remain: no; the last of it: yes, the bound moves.
  b->board_array_master(0, 0, 1) = 0;
  EXPECT_FALSE(cam->ResetCamera(0, 0, 3));
  b->board_array_master(0, 0, 3) = 0;
  b->board_array_master(0, 0, 5) = 0;
  EXPECT_TRUE(cam->ResetCamera(0, 0, 3));
  EXPECT_EQ(cam->min_x_int, 2);
  EXPECT_NEAR(cam->min_x, 2 * 2.9f - 4.35f, 1e-4);
  // Tiles above the ground never count.
  EXPECT_FALSE(cam->ResetCamera(1, 0, 3));
  // Zoomed in to within 5 of the nearest zoom: no re-framing.
  cam->size = cam->minZoom + 4;
  EXPECT_FALSE(cam->ResetCamera(0, 18, 3));
}

TEST_F(CameraTest, TheReframingGlidesToTheNewFrameAfterTheFlights) {
  Play(Wide());
  for (int r : {1, 3, 5}) b->board_array_master(0, 0, r) = 0;
  ASSERT_TRUE(cam->ResetCamera(0, 0, 3));
  cam->StartResetCamera();
  eng::Vec3 start = cam->gameObject()->transform().position();
  g.Wait(0.7);
  EXPECT_EQ(cam->gameObject()->transform().position(), start);
  g.Wait(2);
  eng::Vec3 p = cam->gameObject()->transform().position();
  EXPECT_NEAR(p.x, (cam->min_x + cam->max_x) / 2, 1e-4);
  EXPECT_EQ(cam->m_Camera->orthographicSize, cam->size);
}

TEST_F(CameraTest, TheBannerTakesTheFootOfTheScreenOnlyWhereOneCanShow) {
  // With ads off there is no banner: the buttons stay down and the board has the whole screen.
  Play(Wide());
  EXPECT_EQ(b->hint_button->rectTransform()->anchoredPosition, (eng::Vec2{-50, 45}));
  EXPECT_EQ(cam->m_Camera->viewport.y, 0);
  const float fullScreen = cam->size;
  g.prefs->DeleteKey("noads");
  g.e.Shutdown();  // the next scene is the first again: its ads facade reads the key anew
  // A community board asks for a banner as it opens: the buttons rise above the strip and the board
  // is framed in the view above it, which is less high, so the same width needs a larger size.
  Play(Wide());
  EXPECT_EQ(b->hint_button->rectTransform()->anchoredPosition, (eng::Vec2{-50, 85}));
  EXPECT_EQ(b->customize_button->rectTransform()->anchoredPosition, (eng::Vec2{50, 85}));
  EXPECT_NEAR(cam->m_Camera->viewport.y, 0.1f, 1e-6);
  EXPECT_NEAR(cam->size, fullScreen * 0.9f, 1e-3);
  // The first level asks for none.
  b = g.PlayLevel(1, 305);
  EXPECT_EQ(b->hint_button->rectTransform()->anchoredPosition, (eng::Vec2{-50, 45}));
  EXPECT_EQ(b->cam->m_Camera->viewport.y, 0);
}

}  // namespace

namespace {

// The table shows one background of five: only that one is read, and another only when it is chosen.
TEST_F(CameraTest, OnlyTheBackgroundShownIsRead) {
  g.prefs->SetString("background", "wood");
  Play(Wide());
  auto* mesh = cam->background->GetComponent<eng::MeshRenderer>();
  ASSERT_NE(cam->wood, nullptr);
  EXPECT_EQ(mesh->material->mainTexture, cam->wood);
  EXPECT_EQ(cam->green, nullptr);
  EXPECT_EQ(cam->red, nullptr);
  EXPECT_EQ(cam->white, nullptr);
  EXPECT_EQ(cam->blue, nullptr);
  cam->ChangeBGStyle("blue");
  ASSERT_NE(cam->blue, nullptr);
  EXPECT_EQ(mesh->material->mainTexture, cam->blue);
  cam->ChangeBGStyle("no such background");
  EXPECT_EQ(mesh->material->mainTexture, cam->green);
  EXPECT_NE(cam->green, nullptr);
}

}  // namespace
