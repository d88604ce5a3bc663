// Taps: what a touch hits, what it presses and clicks, and which touches the game still sees.
#include "ui_test_support.h"

namespace eng::test {
namespace {

class TapTest : public UiFixture {
 protected:
  void SetUp() override {
    canvas = MakeCanvas();
    button = MakeButton(canvas, "button", {0, 0}, {100, 40}, &clicks);
    Frame();
  }
  Vec2 onButton() { return At(button->gameObject()); }
  Vec2 offUi() { return {10, 10}; }  // a corner with nothing of the UI
  int worldTouches() { return engine.input().touchCount(); }

  GameObject* canvas = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(TapTest, ClickRunsOnceWhenTheTouchEndsOverTheButton) {
  Down(onButton());
  EXPECT_TRUE(button->pressed);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(worldTouches(), 0);  // the game does not see a touch the UI took
  Up(onButton());
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->pressed);
  Frame();
  Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(TapTest, TouchReleasedElsewhereDoesNotClick) {
  Down(onButton());
  MoveTo(offUi());
  EXPECT_FALSE(button->pressed);  // the finger left it
  Up(offUi());
  EXPECT_EQ(clicks, 0);
  // Coming back over the button before lifting the finger still counts.
  Down(onButton());
  MoveTo(offUi());
  MoveTo(onButton());
  EXPECT_TRUE(button->pressed);
  Up(onButton());
  EXPECT_EQ(clicks, 1);
}

TEST_F(TapTest, TouchThatBeganOffTheButtonNeverClicksIt) {
  Down(offUi());
  MoveTo(onButton());
  Up(onButton());
  EXPECT_EQ(clicks, 0);
}

TEST_F(TapTest, TouchOverNothingStaysWithTheGame) {
  engine.input().FeedDown(0, offUi());
  engine.input().FeedDown(1, onButton());
  Frame();
  ASSERT_EQ(worldTouches(), 1);
  EXPECT_EQ(engine.input().GetTouch(0).fingerId, 0);
  EXPECT_EQ(engine.input().allTouches().size(), 2u);
  engine.input().FeedUp(0, offUi());
  engine.input().FeedUp(1, onButton());
  Frame();
  EXPECT_EQ(worldTouches(), 1);  // the game sees its finger end
  EXPECT_EQ(engine.input().GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(clicks, 1);
}

TEST_F(TapTest, ChildGraphicsPressTheirButtonAndTextsLetTapsThrough) {
  GameObject* icon = Box(button->gameObject(), "icon", {30, 0}, {20, 20});
  Text* label = Label(button->gameObject(), "label", "Play", {-30, 0}, {30, 20});
  Tap(At(icon));
  EXPECT_EQ(clicks, 1);
  Tap(At(label->gameObject()));  // a text does not take taps: the button's own image below does
  EXPECT_EQ(clicks, 2);
  // A text that takes taps on a panel with no button: captured, nothing clicked.
  Text* note = Label(canvas, "note", "note", {0, 150}, {100, 20});
  note->raycastTarget = true;
  Down(At(note->gameObject()));
  EXPECT_EQ(worldTouches(), 0);
  Up(At(note->gameObject()));
  EXPECT_EQ(clicks, 2);
}

TEST_F(TapTest, HiddenThingsTakeNoTaps) {
  struct Case {
    const char* what;
    std::function<void(bool)> hide;
  };
  GameObject* holder = Element(canvas, "holder", {0, 150}, {200, 100});
  int inner = 0;
  Button* b = MakeButton(holder, "inner", {0, 0}, {100, 40}, &inner);
  const Case cases[] = {
      {"the button hidden", [&](bool h) { b->gameObject()->SetActive(!h); }},
      {"its parent hidden", [&](bool h) { holder->SetActive(!h); }},
      {"its image switched off", [&](bool h) { b->gameObject()->GetComponent<Image>()->enabled = !h; }},
      {"its image not a tap target", [&](bool h) { b->gameObject()->GetComponent<Image>()->raycastTarget = !h; }},
      {"the canvas disabled", [&](bool h) { canvas->GetComponent<Canvas>()->enabled = !h; }},
      {"the canvas hidden", [&](bool h) { canvas->SetActive(!h); }},
  };
  Vec2 at = At(b->gameObject());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.hide(true);
    Down(at);
    EXPECT_EQ(worldTouches(), 1);
    Up(at);
    EXPECT_EQ(inner, 0);
    c.hide(false);
  }
  Tap(at);
  EXPECT_EQ(inner, 1);
}

TEST_F(TapTest, PanelInFrontBlocksTheButtonBehindIt) {
  Box(canvas, "panel", {0, 0}, {300, 300}, Color{0, 0, 0, 0});  // drawn after the button, invisible
  Down(onButton());
  EXPECT_EQ(worldTouches(), 0);  // the panel still keeps the tap from the board
  EXPECT_FALSE(button->pressed);
  Up(onButton());
  EXPECT_EQ(clicks, 0);
}

TEST_F(TapTest, HigherSortingOrderIsInFront) {
  GameObject* front = MakeCanvas("front", 5);
  int frontClicks = 0;
  MakeButton(front, "frontButton", {0, 0}, {100, 40}, &frontClicks);
  GameObject* back = MakeCanvas("back", -5);  // made last, still behind
  int backClicks = 0;
  MakeButton(back, "backButton", {0, 0}, {100, 40}, &backClicks);
  Tap(onButton());
  EXPECT_EQ(frontClicks, 1);
  EXPECT_EQ(clicks + backClicks, 0);
  front->GetComponent<Canvas>()->sortingOrder = -10;
  Tap(onButton());
  EXPECT_EQ(clicks, 1);  // order 0 now leads
}

TEST_F(TapTest, SwitchedOffButtonSwallowsTheTap) {
  int outer = 0;
  GameObject* panel = Box(canvas, "panel", {0, -150}, {200, 100});
  panel->AddComponent<Button>()->AddListener([&] { ++outer; });
  Button* inner = MakeButton(panel, "inner", {0, 0}, {100, 40}, &clicks);
  inner->interactable = false;
  Down(At(inner->gameObject()));
  EXPECT_EQ(worldTouches(), 0);
  EXPECT_FALSE(inner->pressed);
  Up(At(inner->gameObject()));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(outer, 0);  // the nearest button decides; the panel's own is not reached
}

TEST_F(TapTest, HandlerReplacedWhileTheFingerIsDown) {
  int replaced = 0;
  Down(onButton());
  button->SetListener([&] { ++replaced; });
  Up(onButton());
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(replaced, 1);
  // A handler that replaces itself runs once as it was; the next tap runs the new one.
  int first = 0, second = 0;
  button->SetListener([&] {
    ++first;
    button->SetListener([&] { ++second; });
  });
  Tap(onButton());
  Tap(onButton());
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(TapTest, HandlerThatDestroysItsOwnButton) {
  GameObject* obj = button->gameObject();
  button->SetListener([&] { engine.Destroy(obj); });
  Vec2 at = onButton();
  Tap(at);
  EXPECT_EQ(engine.FindAny("button"), nullptr);
  Down(at);
  EXPECT_EQ(worldTouches(), 1);  // nothing of the UI is there any more
  Up(at);
}

TEST_F(TapTest, SceneLoadedByOneClickDropsTheOtherWaitingClick) {
  engine.RegisterScene("next", [](Engine& e) { e.CreateObject("next scene"); });
  int loads = 0;
  button->SetListener([&] {
    ++loads;
    engine.LoadSceneNow("next");
  });
  int other = 0;
  Button* second = MakeButton(canvas, "second", {0, 100}, {100, 40}, &other);
  Vec2 a = onButton(), b = At(second->gameObject());
  engine.input().FeedDown(0, a);
  engine.input().FeedDown(1, b);
  Frame();
  engine.input().FeedUp(0, a);
  engine.input().FeedUp(1, b);
  Frame();
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(other, 0);  // its button went with the old scene before its turn came
  EXPECT_NE(engine.FindAny("next scene"), nullptr);
  Frame();
}

TEST_F(TapTest, MaskCutsTapsOnWhatItHolds) {
  GameObject* mask = Element(canvas, "mask", {0, 150}, {100, 100});
  mask->AddComponent<RectMask>();
  int masked = 0;
  Button* b = MakeButton(mask, "wide", {50, 0}, {100, 40}, &masked);  // sticks out on the right
  Vec2 centre = At(b->gameObject());
  float s = canvas->GetComponent<Canvas>()->scaleFactor;
  Vec2 inside{centre.x - 30 * s, centre.y}, outside{centre.x + 30 * s, centre.y};
  Down(outside);
  EXPECT_EQ(worldTouches(), 1);
  Up(outside);
  EXPECT_EQ(masked, 0);
  Tap(inside);
  EXPECT_EQ(masked, 1);
}

TEST_F(TapTest, ScaleAndRotationCountInHitTests) {
  float s = canvas->GetComponent<Canvas>()->scaleFactor;
  Vec2 c = onButton();
  Vec2 beyondRight{c.x + 70 * s, c.y};  // past the 50-unit half width
  button->gameObject()->transform().setLocalScale({1.5f, 1.5f, 1});
  Tap(beyondRight);
  EXPECT_EQ(clicks, 1);
  button->gameObject()->transform().setLocalScale({1, 1, 1});
  Tap(beyondRight);
  EXPECT_EQ(clicks, 1);
  button->gameObject()->transform().setLocalEulerAngles({0, 0, 90});  // now 40 wide and 100 high
  Vec2 aboveCentre{c.x, c.y + 40 * s};
  Tap(aboveCentre);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(ui.ObjectAt(aboveCentre), button->gameObject());
  EXPECT_EQ(ui.ObjectAt({c.x + 40 * s, c.y}), nullptr);
}

}  // namespace
}  // namespace eng::test
