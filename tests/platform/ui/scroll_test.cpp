// Scroll views: dragging the content, the bounds it stays in, and the glide after a fling.
#include "ui_test_support.h"

namespace eng::test {
namespace {

class ScrollTest : public UiFixture {
 protected:
  void SetUp() override {
    canvas = MakeCanvas();
    scale = canvas->GetComponent<Canvas>()->scaleFactor;
    view = Box(canvas, "feed", {0, 0}, {200, 230}, Color{1, 1, 1, 0.2f});
    scroll = view->AddComponent<ScrollRect>();
    GameObject* c = Element(view, "content", {0, 0}, {200, 1000});
    content = c->rectTransform();
    content->anchorMin = content->anchorMax = {0.5f, 1};  // hangs from the view's top edge
    content->pivot = {0.5f, 1};
    scroll->content = content;
    bubble = MakeButton(c, "bubble", {0, -50}, {160, 40}, &clicks);
    RectTransform* b = bubble->gameObject()->rectTransform();
    b->anchorMin = b->anchorMax = {0.5f, 1};  // 50 below the content's top edge
    Frame();
  }
  // Moves finger 0 from `from` by `pixels` upwards in `steps` frames.
  void Drag(Vec2 from, float pixels, int steps) {
    for (int i = 1; i <= steps; ++i) MoveTo({from.x, from.y + pixels * i / steps});
  }
  float y() const { return content->anchoredPosition.y; }

  GameObject* canvas = nullptr;
  GameObject* view = nullptr;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  Button* bubble = nullptr;
  float scale = 1;
  int clicks = 0;
};

TEST_F(ScrollTest, DragMovesTheContentWithTheFingerWithinItsBounds) {
  Vec2 c = At(view);
  Down(c);
  MoveTo({c.x, c.y + 20});  // past the drag threshold: the drag starts here
  EXPECT_TRUE(scroll->dragging);
  MoveTo({c.x, c.y + 20 + 64});
  EXPECT_NEAR(y(), 64 / scale, 1e-3f);  // the finger went up 64 pixels, so did the content
  EXPECT_EQ(engine.input().touchCount(), 0);
  MoveTo({c.x, c.y + 5000});
  EXPECT_NEAR(y(), 1000 - 230, 1e-3f);  // its bottom edge meets the view's
  MoveTo({c.x, c.y - 5000});
  EXPECT_NEAR(y(), 0, 1e-3f);  // its top edge meets the view's
  Up({c.x, c.y - 5000});
  EXPECT_FALSE(scroll->dragging);
}

TEST_F(ScrollTest, DragStartedOnAButtonScrollsInsteadOfClicking) {
  Vec2 b = At(bubble->gameObject());
  Down(b);
  MoveTo({b.x, b.y + 4});  // a wobble within the threshold keeps the press
  EXPECT_TRUE(bubble->pressed);
  EXPECT_FALSE(scroll->dragging);
  MoveTo({b.x, b.y + 30});
  EXPECT_FALSE(bubble->pressed);
  MoveTo({b.x, b.y});
  Up({b.x, b.y});
  EXPECT_EQ(clicks, 0);
  Tap(At(bubble->gameObject()));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, FlingGlidesOnSlowsDownAndStops) {
  Vec2 c = At(view);
  Down(c);
  MoveTo({c.x, c.y + 20});
  Drag({c.x, c.y + 20}, 60, 3);  // 20 pixels a frame: about 940 units a second
  float released = y();
  Up({c.x, c.y + 80});
  ASSERT_GT(scroll->velocity.y, 0);
  float last = y();
  int frames = 0;
  while (scroll->velocity.y > 0 && frames < 1200) {
    Frame();
    EXPECT_GE(y(), last);  // it only slows down, never turns back
    last = y();
    ++frames;
  }
  EXPECT_EQ(scroll->velocity, (Vec2{}));
  EXPECT_LT(frames, 600);  // under ten seconds
  EXPECT_GT(y(), released + 100);
  EXPECT_LE(y(), 770);
  float rest = y();
  Frame();
  EXPECT_EQ(y(), rest);
}

TEST_F(ScrollTest, FlingPastTheEndStopsAtTheEdge) {
  Vec2 c = At(view);
  Down(c);
  MoveTo({c.x, c.y + 20});
  Drag({c.x, c.y + 20}, 600, 3);
  Up({c.x, c.y + 620});
  for (int i = 0; i < 600 && scroll->velocity != Vec2{}; ++i) Frame();
  EXPECT_NEAR(y(), 770, 1e-3f);
  EXPECT_EQ(scroll->velocity, (Vec2{}));
}

TEST_F(ScrollTest, FingerOnAGlidingViewStopsIt) {
  Vec2 c = At(view);
  Down(c);
  MoveTo({c.x, c.y + 20});
  Drag({c.x, c.y + 20}, 60, 3);
  Up({c.x, c.y + 80});
  Frame();
  Down(c);
  EXPECT_EQ(scroll->velocity, (Vec2{}));
  float held = y();
  Frame();
  Frame();
  EXPECT_EQ(y(), held);
  Up(c);
}

TEST_F(ScrollTest, ContentShorterThanTheViewStaysAtTheTop) {
  content->sizeDelta = {200, 100};
  Vec2 c = At(view);
  Down(c);
  MoveTo({c.x, c.y + 20});
  MoveTo({c.x, c.y + 120});
  EXPECT_NEAR(y(), 0, 1e-3f);
  MoveTo({c.x, c.y - 120});
  EXPECT_NEAR(y(), 0, 1e-3f);
  Up({c.x, c.y - 120});
}

TEST_F(ScrollTest, HorizontalViewMovesOnlySideways) {
  scroll->horizontal = true;
  scroll->vertical = false;
  content->anchorMin = content->anchorMax = {0, 0.5f};  // hangs from the view's left edge
  content->pivot = {0, 0.5f};
  content->sizeDelta = {600, 230};
  Vec2 c = At(view);
  Down(c);
  MoveTo({c.x - 20, c.y});
  MoveTo({c.x - 20 - 128, c.y + 300});
  EXPECT_NEAR(content->anchoredPosition.x, -100, 1e-3f);
  EXPECT_EQ(content->anchoredPosition.y, 0);
  MoveTo({c.x - 5000, c.y});
  EXPECT_NEAR(content->anchoredPosition.x, -(600 - 200), 1e-3f);
  MoveTo({c.x + 5000, c.y});
  EXPECT_NEAR(content->anchoredPosition.x, 0, 1e-3f);
  Up({c.x + 5000, c.y});
}

TEST_F(ScrollTest, ContentOutsideTheViewIsNeitherDrawnNorTapped) {
  Vec2 b = At(bubble->gameObject());
  EXPECT_EQ(ui.ObjectAt(b), bubble->gameObject());
  // Scrolled above the view's top edge, the bubble is cut away.
  content->anchoredPosition = {0, 200};
  Frame();
  b = At(bubble->gameObject());
  EXPECT_EQ(ui.ObjectAt(b), nullptr);
  RecordingPainter painter;
  ui.DrawOverlay(engine, painter);
  int fills = 0;
  for (const PaintCall& call : painter.calls) fills += call.kind == PaintCall::Fill;
  EXPECT_EQ(fills, 1);  // the view's own background only
  Down(b);
  EXPECT_EQ(engine.input().touchCount(), 1);
  Up(b);
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace eng::test
