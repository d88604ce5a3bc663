// Layout numbers: canvas scaling, anchors, pivots and the canvas-to-screen mapping.
#include "ui_test_support.h"

namespace eng::test {
namespace {

using LayoutTest = UiFixture;

// One screen with the scale and root size it must give. The layout holds a reference size and a
// weight between the two ratios of screen to reference: 0 takes the width's, 0.5 blends both.
struct CanvasCase {
  const char* what;
  CanvasLayout layout;
  int screenW, screenH;
  float scale;
  Vec2 rootSize;
};

class CanvasSizeTest : public UiFixture, public ::testing::WithParamInterface<CanvasCase> {};

TEST_P(CanvasSizeTest, RootSizeIsTheScreenOverTheScale) {
  const CanvasCase& c = GetParam();
  SCOPED_TRACE(c.what);
  engine.SetScreenSize(c.screenW, c.screenH);
  GameObject* canvas = MakeCanvas("canvas", 0, c.layout);
  Frame();
  EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor, c.scale, 1e-4f);
  Rect r = canvas->rectTransform()->rect();
  EXPECT_NEAR(r.width, c.rootSize.x, 0.01f);
  EXPECT_NEAR(r.height, c.rootSize.y, 0.01f);
  // Centred on the canvas origin.
  EXPECT_NEAR(r.x, -c.rootSize.x / 2, 0.01f);
  EXPECT_NEAR(r.y, -c.rootSize.y / 2, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasSizeTest,
    ::testing::Values(CanvasCase{"portrait 360x640", kPortraitCanvas, 360, 640, 1.28f, {281.25f, 500}},
                      CanvasCase{"portrait 720x1280", kPortraitCanvas, 720, 1280, 2.56f, {281.25f, 500}},
                      CanvasCase{"portrait at its own shape", kPortraitCanvas, 640, 1000, 2.0f, {320, 500}},
                      CanvasCase{"landscape 640x360", kLandscapeCanvas, 640, 360, 0.72f, {888.889f, 500}},
                      CanvasCase{"landscape 1280x720", kLandscapeCanvas, 1280, 720, 1.44f, {888.889f, 500}},
                      CanvasCase{"width decides", {{320, 500}, 0}, 360, 640, 1.125f, {320, 568.889f}},
                      CanvasCase{"geometric blend", {{320, 500}, 0.5f}, 360, 640, 1.2f, {300, 533.333f}}));

TEST(CanvasScaleFactor, DegenerateSizesGiveOne) {
  // The height ratio alone would give 1.28, yet one zero side is enough to fall back to 1. The
  // scale is a divisor for the root size, so it must not become zero or infinite.
  EXPECT_EQ(CanvasScaleFactor({0, 500}, 1, {360, 640}), 1);
  EXPECT_EQ(CanvasScaleFactor({320, 500}, 1, {0, 0}), 1);
}

TEST_F(LayoutTest, ScreenChangeRefitsTheCanvasAndItsStretchedChildren) {
  GameObject* canvas = MakeCanvas();
  GameObject* panel = Element(canvas, "panel");
  // The panel has no size of its own to update: its width follows the root's, from 281.25 to 640 /
  // 2 = 320.
  panel->rectTransform()->Stretch();
  Frame();
  EXPECT_NEAR(panel->rectTransform()->rect().width, 281.25f, 0.01f);
  engine.SetScreenSize(640, 1000);
  Frame();
  EXPECT_NEAR(panel->rectTransform()->rect().width, 320, 0.01f);
  EXPECT_NEAR(panel->rectTransform()->rect().height, 500, 0.01f);
}

TEST_F(LayoutTest, CanvasPointsMapToScreenPixelsFromTheCentre) {
  GameObject* canvas = MakeCanvas();  // 360 × 640 at 1.28 pixels per unit
  GameObject* e = Element(canvas, "e", {100, 50}, {10, 10});
  // Screen points count upwards from the lower edge, so 50 units above the centre is 320 + 50 ×
  // 1.28 = 384.
  EXPECT_NEAR(At(e).x, 180 + 128, 1e-3f);
  EXPECT_NEAR(At(e).y, 320 + 64, 1e-3f);
  EXPECT_NEAR(At(canvas).x, 180, 1e-3f);
  CanvasFrame f = FrameOf(*canvas);
  Vec2 back = f.FromScreen(f.ToScreen({-37, 12}));
  EXPECT_NEAR(back.x, -37, 1e-3f);
  EXPECT_NEAR(back.y, 12, 1e-3f);
  // An object under no canvas has no screen point, and the caller gets an empty optional instead
  // of a made-up position.
  EXPECT_FALSE(ui.ScreenPointOf(engine.CreateObject("world thing")).has_value());
}

TEST_F(LayoutTest, CornerAnchorsAndPivotsPlaceTheRectangle) {
  GameObject* canvas = MakeCanvas();  // 281.25 × 500
  GameObject* e = Element(canvas, "topLeft", {10, -10}, {50, 20});
  auto* rt = e->rectTransform();
  // Both anchors sit at the canvas's upper-left corner, (-140.625, 250), and the pivot is the
  // element's own upper-left corner. The position (10, -10) therefore puts that corner at
  // (-130.625, 240).
  rt->anchorMin = rt->anchorMax = {0, 1};
  rt->pivot = {0, 1};
  Vec3 c[4];
  rt->GetWorldCorners(c);
  EXPECT_NEAR(c[1].x, -140.625f + 10, 1e-3f);  // upper-left corner
  EXPECT_NEAR(c[1].y, 250 - 10, 1e-3f);
  EXPECT_NEAR(c[3].x, -140.625f + 60, 1e-3f);  // lower-right corner
  EXPECT_NEAR(c[3].y, 250 - 30, 1e-3f);
  // The same element with its pivot at the lower-right corner hangs the other way from that point.
  rt->pivot = {1, 0};
  rt->GetWorldCorners(c);
  // The pivot point stays at (-130.625, 240), but it is now the lower-right corner, so the
  // lower-left one lies 50 further left at the same height.
  EXPECT_NEAR(c[0].x, -140.625f + 10 - 50, 1e-3f);
  EXPECT_NEAR(c[0].y, 250 - 10, 1e-3f);
}

TEST_F(LayoutTest, StretchedChildFollowsItsParentsSize) {
  GameObject* canvas = MakeCanvas();
  GameObject* panel = Element(canvas, "panel", {0, 0}, {200, 100});
  GameObject* inner = Element(panel, "inner");
  auto* rt = inner->rectTransform();
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  // Between spread anchors sizeDelta is added to the parent's size: 200 - 20 = 180 and 100 - 10 =
  // 90.
  rt->sizeDelta = {-20, -10};  // a 10 × 5 margin all round
  EXPECT_EQ(rt->rect(), (Rect{-90, -45, 180, 90}));
  GameObject* corner = Element(panel, "corner", {0, 0}, {10, 10});
  corner->rectTransform()->anchorMin = corner->rectTransform()->anchorMax = {1, 1};
  EXPECT_EQ(corner->transform().localPosition(), (Vec3{100, 50, 0}));

  // No frame runs before the checks: children must follow the new size as soon as they are read.
  // The width becomes 300 - 20 = 280, and the corner moves to half the new size, (150, 25).
  panel->rectTransform()->sizeDelta = {300, 50};
  EXPECT_EQ(rt->rect(), (Rect{-140, -20, 280, 40}));
  EXPECT_EQ(corner->transform().localPosition(), (Vec3{150, 25, 0}));
}

TEST_F(LayoutTest, AnchoredPositionAndLocalPositionDifferByTheAnchorOffset) {
  GameObject* canvas = MakeCanvas();
  GameObject* panel = Element(canvas, "panel", {0, 0}, {200, 100});
  GameObject* e = Element(panel, "e", {5, 7}, {10, 10});
  auto* rt = e->rectTransform();
  rt->anchorMin = rt->anchorMax = {0, 0};
  EXPECT_EQ(e->transform().localPosition(), (Vec3{-100 + 5, -50 + 7, 0}));
  // Writing the local position has to write back the anchored one. From the anchor at (-100, -50)
  // to the centre is (100, 50).
  e->transform().setLocalPosition({0, 0, 0});  // the parent's centre
  EXPECT_EQ(rt->anchoredPosition, (Vec2{100, 50}));
}

TEST_F(LayoutTest, PreferredSizesComeFromTheMeasurerAtTheCurrentWidth) {
  GameObject* canvas = MakeCanvas();
  Text* t = Label(canvas, "bubbleText", "abcd", {}, {12, 20});
  t->fontSize = 10;  // blocks of 6 × 12 units
  // The preferred width ignores the box's 12 units and takes the unwrapped line, 4 × 6 = 24. The
  // height does depend on the box: two lines of 12.
  EXPECT_FLOAT_EQ(t->preferredWidth(), 24);
  EXPECT_FLOAT_EQ(t->preferredHeight(), 24);  // two characters a line at 12 units wide
  t->wrap = false;
  EXPECT_FLOAT_EQ(t->preferredHeight(), 12);
  // With no measurer provided the size is 0 rather than a failure.
  engine.Provide<TextMeasurer>(nullptr);
  EXPECT_EQ(t->preferredWidth(), 0);
}

}  // namespace
}  // namespace eng::test
