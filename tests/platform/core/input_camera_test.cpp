// Touch phases, orthographic cameras, ray casts and rect transform layout numbers.
#include <gtest/gtest.h>

#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/physics.h"
#include "platform/core/rect_transform.h"

using namespace eng;

namespace {

TEST(Input, PressAndReleaseInOneFrameSpanTwoFrames) {
  Input in;
  in.FeedDown(0, {10, 10});
  in.FeedMove(0, {14, 13});
  in.FeedUp(0, {14, 13});
  // Down, move and up are all waiting when the frame is sampled. The release is held back for the
  // next sample, since a quick tap would otherwise never be seen as Began; the position is already
  // the latest one.
  in.Sample();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(in.GetTouch(0).position, (Vec2{14, 13}));
  in.Sample();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
  in.Sample();
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, PhasesAndMovementSinceTheLastFrame) {
  Input in;
  // The finger id differs from the index on purpose: GetTouch takes a place in the list, while the
  // Feed calls and Capture take the id.
  in.FeedDown(3, {0, 0});
  in.Sample();
  in.Sample();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
  in.FeedMove(3, {5, 0});
  in.FeedMove(3, {7, 2});
  in.Sample();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
  // Both moves fall between two samples, so the delta is the whole way from (0, 0) to (7, 2), not
  // the last step of (2, 2).
  EXPECT_EQ(in.GetTouch(0).deltaPosition, (Vec2{7, 2}));
  in.FeedDown(5, {50, 50});  // second finger keeps the order of going down
  in.Sample();
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.GetTouch(0).fingerId, 3);
  EXPECT_EQ(in.GetTouch(1).fingerId, 5);
  in.Capture(5);  // the UI took it
  // A captured touch is hidden from the game's count but stays in the full list.
  EXPECT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.allTouches().size(), 2u);
}

TEST(Input, BackKeyLastsOneFrame) {
  Input in;
  in.FeedBack();
  in.Sample();
  EXPECT_TRUE(in.backPressed());
  in.Sample();
  EXPECT_FALSE(in.backPressed());
}

// A board camera as the game screen sets it up: a rig turned to look down, the camera above it.
struct TopDown {
  Engine e;
  Camera* cam;
  GameObject* rig;
  TopDown() {
    // 360 by 640 gives the aspect of 0.5625 that the widths in these tests rest on.
    e.SetScreenSize(360, 640);
    rig = e.CreateObject("rig");
    rig->transform().setLocalPosition({20, 0, 30});
    rig->transform().setLocalEulerAngles({90, 0, 0});
    auto* c = e.CreateObject("cam", &rig->transform());
    c->transform().setLocalPosition({0, 0, -100});
    cam = c->AddComponent<Camera>();
    // This is half the view height. The view is 80 units tall over 640 pixels, so a pixel is 0.125
    // units, and 80 * 0.5625 = 45 units wide.
    cam->orthographicSize = 40;
  }
};

TEST(Camera, ScreenAndWorldPointsRoundTrip) {
  TopDown t;
  EXPECT_NEAR(t.cam->aspect(), 0.5625f, 1e-6);
  // The third number is the distance from the camera. The camera hangs 100 above the table, so 100
  // lands on the plane y = 0.
  Vec3 centre = t.cam->ScreenToWorldPoint({180, 320, 100});
  EXPECT_NEAR(centre.x, 20, 1e-3);
  EXPECT_NEAR(centre.z, 30, 1e-3);
  EXPECT_NEAR(centre.y, 0, 1e-3);
  Vec3 top = t.cam->ScreenToWorldPoint({180, 640, 100});
  EXPECT_NEAR(top.z, 70, 1e-3);  // half the view height above the centre
  Vec3 right = t.cam->ScreenToWorldPoint({360, 320, 100});
  EXPECT_NEAR(right.x, 20 + 40 * 0.5625f, 1e-3);
  // 5 units at 0.125 units a pixel are 40 pixels, so the point lands at (220, 360). Its height of
  // 3 has no effect in an orthographic view.
  Vec3 s = t.cam->WorldToScreenPoint({25, 3, 35});
  EXPECT_NEAR(s.x, 180 + 5 / t.cam->unitsPerPixel(), 1e-2);
  EXPECT_NEAR(s.y, 320 + 5 / t.cam->unitsPerPixel(), 1e-2);
  // Viewport (0, 0) is the bottom left corner: half the width, 22.5, left of the centre and half
  // the height, 40, below it.
  Vec3 v = t.cam->ViewportToWorldPoint({0, 0, 0});
  EXPECT_NEAR(v.x, 20 - 22.5f, 1e-3);
  EXPECT_NEAR(v.z, -10, 1e-3);
}

TEST(Physics, RayFromAScreenPointHitsTheNearestTileAndHonoursItsLength) {
  TopDown t;
  auto tile = [&](const char* name, Vec3 pos) {
    auto* o = t.e.CreateObject(name);
    o->tag = "Tile";
    o->transform().setLocalPosition(pos);
    // Laying the tile flat turns its 0.5 thickness upright, so its top is 0.25 above its position,
    // and its 8.2 runs along world z.
    o->transform().setLocalEulerAngles({90, 0, 0});
    auto* box = o->AddComponent<BoxCollider>();
    box->size = {5.8f, 8.2f, 0.5f};
    return o;
  };
  auto* low = tile("low", {20, 0, 30});
  auto* high = tile("high", {20.3f, 1, 30.5f});
  // This point lies within both tiles, so the ray crosses both boxes and has to pick the upper
  // one, whose top is at 1.25.
  Vec3 screen = t.cam->WorldToScreenPoint({20.1f, 0, 30.1f});
  auto hit = Raycast(t.e, t.cam->ScreenPointToRay(screen.xy()), 200);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, high);
  EXPECT_EQ(hit->tag(), "Tile");
  high->SetActive(false);
  hit = Raycast(t.e, t.cam->ScreenPointToRay(screen.xy()), 200);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, low);
  EXPECT_NEAR(hit->point.y, 0.25f, 1e-3);  // the top of its box
  EXPECT_FALSE(Raycast(t.e, t.cam->ScreenPointToRay(screen.xy()), 50));  // too short to reach
  // The low tile reaches only to x = 20 + 2.9 = 22.9, so x = 30 is clear of it; the high one is
  // still hidden.
  Vec3 beside = t.cam->WorldToScreenPoint({30, 0, 30});
  EXPECT_FALSE(Raycast(t.e, t.cam->ScreenPointToRay(beside.xy()), 200));
}

TEST(RectTransform, AnchorsPivotAndParentSize) {
  Engine e;
  auto* root = e.CreateObject("canvas");
  auto* rr = root->AddComponent<RectTransform>();
  // A root takes its size from rootSize; the rects below it work theirs out from their parent.
  rr->isRoot = true;
  rr->rootSize = {320, 500};
  auto* panel = e.CreateObject("panel", &root->transform());
  auto* pr = panel->AddComponent<RectTransform>();
  pr->Stretch();
  EXPECT_EQ(pr->size(), (Vec2{320, 500}));
  auto* corner = e.CreateObject("corner", &panel->transform());
  auto* cr = corner->AddComponent<RectTransform>();
  cr->anchorMin = cr->anchorMax = {1, 1};  // top-right corner
  cr->pivot = {1, 1};
  cr->sizeDelta = {40, 20};
  cr->anchoredPosition = {-10, -5};
  // Positions count from the parent's centre. Its top-right corner is at (160, 250), and the
  // offset (-10, -5) leads to (150, 245).
  EXPECT_EQ(corner->transform().localPosition().xy(), (Vec2{150, 245}));
  Vec3 c[4];
  cr->GetWorldCorners(c);
  // With the pivot at the top right the rect extends left and down from its position: 150 - 40 =
  // 110 and 245 - 20 = 225. Corner 0 is the bottom left, corner 2 the top right.
  EXPECT_EQ(c[0].xy(), (Vec2{110, 225}));
  EXPECT_EQ(c[2].xy(), (Vec2{150, 245}));
  EXPECT_TRUE(cr->ContainsWorldPoint({120, 230}));
  EXPECT_FALSE(cr->ContainsWorldPoint({100, 230}));
  rr->rootSize = {320, 600};  // a taller screen: the corner follows the top
  // Half of 600 is 300, less 5 is 295. Nothing was told to update, so the layout follows the new
  // root size by itself.
  EXPECT_EQ(corner->transform().localPosition().xy(), (Vec2{150, 295}));
  corner->transform().setLocalPosition({0, 0, 0});  // local position writes the anchored one
  // The anchor is now at (160, 300), so reaching the parent's centre takes an offset of (-160,
  // -300).
  EXPECT_EQ(cr->anchoredPosition, (Vec2{-160, -300}));
}

}  // namespace
