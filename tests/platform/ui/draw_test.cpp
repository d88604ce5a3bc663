// Drawing: what the UI asks of the painter for images, texts, transforms, clips, shadows and the
// caret, checked on the recorded calls (screen 360 × 640: 1.28 pixels per canvas unit, the canvas
// centre at pixel (180, 320), y down on the painter).
#include "ui_test_support.h"

namespace eng::test {
namespace {

// Must match the scale of the fixture's screen, since Px works out the expected pixels with it.
constexpr float kScale = 1.28f;

// Gives a sprite over a fresh w × h picture filled with one colour. Channels go from 0..1 to bytes
// by truncation, so 0.5 is stored as 127; values outside 0..1 would not fit the byte.
std::shared_ptr<Sprite> SpriteOf(int w, int h, Color c = Color::White()) {
  auto pic = Picture::Make(w, h, "pic");
  for (size_t i = 0; i < pic->rgba.size(); i += 4) {
    pic->rgba[i] = static_cast<uint8_t>(c.r * 255);
    pic->rgba[i + 1] = static_cast<uint8_t>(c.g * 255);
    pic->rgba[i + 2] = static_cast<uint8_t>(c.b * 255);
    pic->rgba[i + 3] = static_cast<uint8_t>(c.a * 255);
  }
  return Sprite::Of(pic);
}

// The painter pixel of a canvas point.
Vec2 Px(float x, float y) { return {180 + x * kScale, 320 - y * kScale}; }

void ExpectNear(Vec2 a, Vec2 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

// The corners run clockwise from the picture's top-left. Two opposite ones give the other two only
// while the quad is upright, so the rotated cases compare corners one by one.
void ExpectQuad(const ScreenQuad& q, Vec2 topLeft, Vec2 bottomRight) {
  ExpectNear(q.corner[0], topLeft, "top-left");
  ExpectNear(q.corner[1], {bottomRight.x, topLeft.y}, "top-right");
  ExpectNear(q.corner[2], bottomRight, "bottom-right");
  ExpectNear(q.corner[3], {topLeft.x, bottomRight.y}, "bottom-left");
}

class UiDrawTest : public UiFixture {
 protected:
  void SetUp() override { canvas = MakeCanvas(); }
  // Each call draws into a new painter, so the list holds one drawing's calls and none of an
  // earlier one's.
  std::vector<PaintCall> Draw() {
    RecordingPainter p;
    ui.DrawOverlay(engine, p);
    return p.calls;
  }
  GameObject* canvas = nullptr;
};

TEST_F(UiDrawTest, PanelWithButtonTextAndImageInHierarchyOrder) {
  GameObject* panel = Box(canvas, "panel", {0, 0}, {200, 300}, Color{0.2f, 0.3f, 0.4f, 1});
  GameObject* button = Box(panel, "button", {0, -100}, {100, 40});
  button->AddComponent<Button>();
  auto sprite = SpriteOf(10, 10);
  button->GetComponent<Image>()->sprite = sprite;
  Text* label = Label(button, "label", "Play", {0, 0}, {80, 20});
  label->color = {1, 0, 0, 0.5f};
  GameObject* icon = Box(panel, "icon", {50, 100}, {20, 20});
  auto atlas = SpriteOf(10, 10);
  atlas->rect = {2, 1, 4, 3};  // counted from the picture's lower-left corner
  icon->GetComponent<Image>()->sprite = atlas;

  // Parents come before their children and siblings in the order they were added: panel, button,
  // its label, then the icon. The calls are read by index, so their number is asserted first.
  auto calls = Draw();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].kind, PaintCall::Fill);
  EXPECT_EQ(calls[0].color, (Color{0.2f, 0.3f, 0.4f, 1}));
  ExpectQuad(calls[0].quad, Px(-100, 150), Px(100, -150));

  EXPECT_EQ(calls[1].kind, PaintCall::Picture);
  EXPECT_EQ(calls[1].picture, sprite->picture.get());
  EXPECT_EQ(calls[1].src, (Rect{0, 0, 10, 10}));
  ExpectQuad(calls[1].quad, Px(-50, -80), Px(50, -120));

  EXPECT_EQ(calls[2].kind, PaintCall::Picture);  // the text, tinted by its colour
  EXPECT_EQ(calls[2].color, label->color);
  ExpectQuad(calls[2].quad, Px(-40, -90), Px(40, -110));
  ASSERT_EQ(texts.requests.size(), 1u);
  const TextLayoutRequest& r = texts.requests[0];
  EXPECT_EQ(r.text, "Play");
  EXPECT_NEAR(r.pixelScale, kScale, 1e-5f);
  EXPECT_EQ(r.width, 80);
  EXPECT_EQ(r.height, 20);
  EXPECT_EQ(r.color, Color::White());  // one rendered picture serves every step of a fade

  EXPECT_EQ(calls[3].picture, atlas->picture.get());
  // The rectangle starts 1 above the picture's bottom and is 3 high, so in a picture 10 high its
  // top edge is 10 - 1 - 3 = 6 rows down.
  EXPECT_EQ(calls[3].src, (Rect{2, 6, 4, 3}));  // the painter counts from the top-left corner
}

// The objects are out of sight for different reasons, and a single recorded call fails the test.
// The empty label must not even reach the text system, so its requests are checked too.
TEST_F(UiDrawTest, WhatIsNotSeenIsNotDrawn) {
  GameObject* hidden = Box(canvas, "hidden");
  hidden->SetActive(false);
  Box(hidden, "child");
  Box(canvas, "clear", {}, {100, 100}, Color{1, 1, 1, 0});
  // Its left edge is at 320 - 140.5 = 179.5 units, past the screen's right edge at 180 / 1.28 =
  // 140.6.
  Box(canvas, "parked", {320, 0}, {281, 500});  // a panel waiting beside the screen
  Box(canvas, "switchedOff")->GetComponent<Image>()->enabled = false;
  Label(canvas, "empty", "");
  GameObject* other = MakeCanvas("other");
  Box(other, "onDisabledCanvas");
  other->GetComponent<Canvas>()->enabled = false;
  EXPECT_TRUE(Draw().empty());
  EXPECT_TRUE(texts.requests.empty());
}

TEST_F(UiDrawTest, ScaleAndRotationMoveTheCorners) {
  GameObject* e = Box(canvas, "e", {0, 0}, {100, 40});
  e->transform().setLocalScale({2, 2, 1});
  ExpectQuad(Draw().at(0).quad, Px(-100, 40), Px(100, -40));
  e->transform().setLocalScale({1, 1, 1});
  e->transform().setLocalEulerAngles({0, 0, 90});  // a quarter turn anticlockwise
  // A quarter turn takes (x, y) to (-y, x), so the top-left corner (-50, 20) lands on (-20, -50).
  // Corner indices stay with the picture, not with the place on screen.
  auto q = Draw().at(0).quad;
  ExpectNear(q.corner[0], Px(-20, -50), "picture's top-left");
  ExpectNear(q.corner[1], Px(-20, 50), "picture's top-right");
  ExpectNear(q.corner[2], Px(20, 50), "picture's bottom-right");
}

TEST_F(UiDrawTest, SlicedImageKeepsItsBordersAtCanvasScale) {
  GameObject* e = Box(canvas, "frame", {0, 0}, {200, 100});
  auto* img = e->GetComponent<Image>();
  img->sprite = SpriteOf(30, 30);
  img->sprite->border[0] = img->sprite->border[1] = img->sprite->border[2] = img->sprite->border[3] = 10;
  img->type = Image::Type::Sliced;
  auto calls = Draw();
  // Three rows of three pieces. Index 4 is the middle one, which takes what the 10-unit borders
  // leave: 200 - 20 = 180 wide and 100 - 20 = 80 high.
  ASSERT_EQ(calls.size(), 9u);
  // Drawn bottom row first: the lower-left corner, ten units (12.8 pixels) square.
  EXPECT_EQ(calls[0].src, (Rect{0, 20, 10, 10}));
  ExpectQuad(calls[0].quad, Px(-100, -40), Px(-90, -50));
  EXPECT_EQ(calls[4].src, (Rect{10, 10, 10, 10}));  // the middle stretches
  ExpectQuad(calls[4].quad, Px(-90, 40), Px(90, -40));
  EXPECT_EQ(calls[8].src, (Rect{20, 0, 10, 10}));  // the upper-right corner
  ExpectQuad(calls[8].quad, Px(90, 50), Px(100, 40));
  // Smaller than its borders: the corners shrink to fit and meet.
  e->rectTransform()->sizeDelta = {10, 10};
  // Two 10-unit borders do not fit in 10 units, so each is cut to 5. The middle row and column
  // then have no size and are not painted, which leaves the four corners.
  calls = Draw();
  ASSERT_EQ(calls.size(), 4u);
  ExpectQuad(calls[0].quad, Px(-5, 0), Px(0, -5));
}

TEST_F(UiDrawTest, PreserveAspectShowsThePictureWholeAndCentred) {
  GameObject* e = Box(canvas, "logo", {0, 0}, {100, 100});
  auto* img = e->GetComponent<Image>();
  img->sprite = SpriteOf(20, 10);
  ExpectQuad(Draw().at(0).quad, Px(-50, 50), Px(50, -50));  // stretched
  img->preserveAspect = true;
  // The 20 × 10 picture grows by the smaller of 100 / 20 and 100 / 10, which is 5, to 100 × 50,
  // leaving 25 units free above and below.
  ExpectQuad(Draw().at(0).quad, Px(-50, 25), Px(50, -25));
}

TEST_F(UiDrawTest, ScrollViewsAndMasksClipTheirChildren) {
  GameObject* view = Box(canvas, "view", {0, 0}, {100, 100});
  view->AddComponent<ScrollRect>();
  GameObject* mask = Element(view, "mask", {50, 0}, {100, 20});
  mask->AddComponent<RectMask>();
  Box(mask, "inner", {}, {100, 20});
  Box(canvas, "after", {0, 0}, {10, 10});
  auto calls = Draw();
  std::vector<PaintCall::Kind> kinds;
  for (auto& c : calls) kinds.push_back(c.kind);
  using K = PaintCall::Kind;
  // The view's own box is painted before its clip is pushed, so only the children fall under it.
  // The mask has no image and adds just its clip. Both clips are popped before the view's next
  // sibling, so the last box is painted unclipped.
  EXPECT_EQ(kinds, (std::vector<K>{K::Fill, K::Push, K::Push, K::Fill, K::Pop, K::Pop, K::Fill}));
  Vec2 tl = Px(-50, 50);
  EXPECT_EQ(calls[1].src, (Rect{tl.x, tl.y, 128, 128}));
  // A mask with nothing shown inside pushes nothing.
  mask->transform().GetChild(0)->gameObject()->SetActive(false);
  kinds.clear();
  for (auto& c : Draw()) kinds.push_back(c.kind);
  EXPECT_EQ(kinds, (std::vector<K>{K::Fill, K::Push, K::Pop, K::Fill}));
}

TEST_F(UiDrawTest, CanvasesDrawInSortingOrder) {
  // The canvases are created out of order, first the fixture's, then 3, then -3, so drawing them
  // by age would fail.
  GameObject* front = MakeCanvas("front", 3);
  Box(front, "frontBox", {}, {10, 10}, Color{1, 0, 0, 1});
  GameObject* back = MakeCanvas("back", -3);
  Box(back, "backBox", {}, {10, 10}, Color{0, 0, 1, 1});
  Box(canvas, "middleBox", {}, {10, 10}, Color{0, 1, 0, 1});
  auto calls = Draw();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(calls[1].color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(calls[2].color, (Color{1, 0, 0, 1}));
}

TEST_F(UiDrawTest, ShadowIsDrawnBehindMovedAndTurnedWithItsElementAndFadesWithIt) {
  GameObject* hand = Box(canvas, "handIntro", {50, 0}, {40, 40});
  hand->GetComponent<Image>()->sprite = SpriteOf(8, 8);
  hand->GetComponent<Image>()->color = {1, 1, 1, 0.4f};
  auto* shadow = hand->AddComponent<Shadow>();
  shadow->effectDistance = {-4, -15};
  auto calls = Draw();
  ASSERT_EQ(calls.size(), 2u);
  // The shadow's own alpha of 0.5 is multiplied by the image's 0.4, giving 0.2.
  EXPECT_EQ(calls[0].color, (Color{0, 0, 0, 0.5f * 0.4f}));
  ExpectQuad(calls[0].quad, Px(50 - 20 - 4, 20 - 15), Px(50 + 20 - 4, -20 - 15));
  EXPECT_EQ(calls[1].color, (Color{1, 1, 1, 0.4f}));
  hand->transform().setLocalEulerAngles({0, 0, 90});
  calls = Draw();
  // Turned a quarter: the picture's top-left corner goes to (30, -20), and the offset (-4, -15)
  // turns into (15, -4).
  ExpectNear(calls[1].quad.corner[0], Px(30, -20), "hand's top-left");
  ExpectNear(calls[0].quad.corner[0], Px(30 + 15, -20 - 4), "shadow's top-left");
}

TEST_F(UiDrawTest, OutlineDrawsEightCopiesAroundItsElementOverItsShadow) {
  GameObject* title = Box(canvas, "mainTitle", {0, 0}, {40, 40});
  title->GetComponent<Image>()->sprite = SpriteOf(8, 8);
  title->GetComponent<Image>()->color = {1, 0.8f, 0.2f, 0.5f};
  title->AddComponent<Shadow>()->effectDistance = {0, -10};
  auto* outline = title->AddComponent<Outline>();
  outline->effectColor = {0, 0.2f, 0.1f, 1};
  outline->effectDistance = {2, -3};
  auto calls = Draw();
  // the shadow, the eight copies of the edge, the element
  ASSERT_EQ(calls.size(), 10u);
  ExpectQuad(calls[0].quad, Px(-20, 20 - 10), Px(20, -20 - 10));
  std::vector<Vec2> offsets;
  for (size_t i = 1; i <= 8; ++i) {
    EXPECT_EQ(calls[i].color, (Color{0, 0.2f, 0.1f, 0.5f})) << i;
    offsets.push_back(calls[i].quad.corner[0] - calls[9].quad.corner[0]);
  }
  for (Vec2 expected : {Px(-2, -3), Px(0, -3), Px(2, -3), Px(-2, 0), Px(2, 0), Px(-2, 3), Px(0, 3), Px(2, 3)}) {
    // Px adds the screen centre, and taking Px(0, 0) away leaves a bare offset: (2, 3) becomes
    // (2.56, -3.84) pixels. The order of the copies is left open; with eight offsets and eight
    // expected places well apart, each place is met exactly once.
    Vec2 at = expected - Px(0, 0);
    EXPECT_TRUE(std::any_of(offsets.begin(), offsets.end(), [&](Vec2 o) { return std::abs(o.x - at.x) < 0.01f && std::abs(o.y - at.y) < 0.01f; }))
        << at.x << ", " << at.y;
  }
  EXPECT_EQ(calls[9].color, (Color{1, 0.8f, 0.2f, 0.5f}));
  outline->enabled = false;
  EXPECT_EQ(Draw().size(), 2u);
}

TEST_F(UiDrawTest, FocusedFieldShowsABlinkingCaretAfterTheCaretsText) {
  GameObject* box = Box(canvas, "field", {0, -200}, {200, 30});
  auto* field = box->AddComponent<InputField>();
  field->textComponent = Label(box, "Text", "", {0, 0}, {190, 30});
  field->textComponent->alignment = TextAnchor::MiddleLeft;
  Frame();
  Tap(At(box));
  engine.input().FeedText("ab");
  Frame();
  // Returns a pointer into the list passed in, valid only while that list stays unchanged. This is
  // why the caret is looked up again after calls is refilled.
  auto caretOf = [&](const std::vector<PaintCall>& calls) -> const PaintCall* {
    // After the field's box and its text comes the caret.
    return calls.size() == 3 && calls[2].kind == PaintCall::Fill ? &calls[2] : nullptr;
  };
  const float advance = BoxTextSystem::kAdvance * 14;
  auto calls = Draw();
  const PaintCall* caret = caretOf(calls);
  ASSERT_NE(caret, nullptr);
  // The text box is 190 wide and centred, so its text starts at -95; two letters put the caret two
  // advances further.
  EXPECT_NEAR(caret->quad.corner[0].x, Px(-95 + 2 * advance, 0).x, 1e-3f);
  EXPECT_NEAR((caret->quad.corner[0].y + caret->quad.corner[3].y) / 2, Px(0, -200).y, 1e-3f);
  engine.input().FeedKey(Key::Left);
  Frame();
  calls = Draw();
  ASSERT_NE(caretOf(calls), nullptr);
  EXPECT_NEAR(caretOf(calls)->quad.corner[0].x, Px(-95 + advance, 0).x, 1e-3f);
  for (int i = 0; i < 30; ++i) Frame();  // half a second later it is off
  EXPECT_EQ(caretOf(Draw()), nullptr);
  for (int i = 0; i < 30; ++i) Frame();  // and back on
  EXPECT_NE(caretOf(Draw()), nullptr);
  // Pixel x = 10 is (10 - 180) / 1.28 = -132.8 units, left of the field, which starts at -100.
  Tap({10, 10});
  EXPECT_EQ(Draw().size(), 2u);  // no caret without focus
}

}  // namespace
}  // namespace eng::test
