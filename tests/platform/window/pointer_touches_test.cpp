/*
 * Feeds mouse buttons, motion and wheel turns to the pointer translator, then samples the input
 * and checks the touches that result. A plain press appears as finger 0, while a wheel turn or a
 * ctrl drag appears as fingers 1 and 2. Events show up only after a Sample, and an ended touch
 * stays listed for one sample before it goes, which is why some tests sample twice.
 */
#include "platform/window/pointer_touches.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace eng {
namespace {

class PointerTest : public ::testing::Test {
 protected:
  // Gives null when the finger is not listed; Spread relies on both pinch fingers being there.
  const Touch* Finger(int id) {
    auto& all = input.allTouches();
    auto it = std::find_if(all.begin(), all.end(), [&](const Touch& t) { return t.fingerId == id; });
    return it == all.end() ? nullptr : &*it;
  }
  // The distance the game's pinch compares: now and one frame before.
  std::pair<float, float> Spread() {
    const Touch *a = Finger(1), *b = Finger(2);
    float now = Vec2::Distance(a->position, b->position);
    float before = Vec2::Distance(a->position - a->deltaPosition, b->position - b->deltaPosition);
    return {before, now};
  }
  // Must come before pointer, which is constructed from it.
  Input input;
  PointerTouches pointer{input};
};

TEST_F(PointerTest, LeftButtonIsFingerZero) {
  pointer.ButtonDown({10, 20}, false);
  input.Sample();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  pointer.Motion({15, 18});
  input.Sample();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(5, -2));
  pointer.ButtonUp({15, 18});
  input.Sample();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  pointer.Motion({30, 30});  // hovering is no touch
  input.Sample();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(PointerTest, WheelUpSpreadsTwoFingersAroundThePointerAndEndsAfterARest) {
  pointer.Wheel({100, 200}, 1, 0.0);
  input.Sample();
  ASSERT_EQ(input.touchCount(), 2);
  const Touch *a = Finger(1), *b = Finger(2);
  EXPECT_EQ((a->position + b->position) / 2, Vec2(100, 200));
  auto [before, now] = Spread();
  // Holds in the very first sample, so the new fingers already carry a movement.
  EXPECT_GT(now, before);  // the fingers move apart: zoom in
  pointer.Wheel({100, 200}, -2, 0.1);
  input.Sample();
  std::tie(before, now) = Spread();
  EXPECT_LT(now, before);
  // The rest is counted from the latest wheel turn, at 0.1, not from the first.
  pointer.Tick(0.1 + PointerTouches::kWheelRest / 2);
  input.Sample();
  EXPECT_EQ(input.touchCount(), 2);
  pointer.Tick(0.1 + PointerTouches::kWheelRest + 0.01);
  input.Sample();
  EXPECT_EQ(Finger(1)->phase, TouchPhase::Ended);
  EXPECT_EQ(Finger(2)->phase, TouchPhase::Ended);
  input.Sample();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(PointerTest, FingersNeverCrossHoweverFarTheWheelPinches) {
  pointer.Wheel({50, 50}, -100, 0);
  input.Sample();
  // The small allowance is for float rounding.
  EXPECT_GE(Finger(2)->position.x - Finger(1)->position.x, 2 * PointerTouches::kMinHalfSpread - 0.01f);
}

TEST_F(PointerTest, CtrlDragPinchesAroundWhereItBegan) {
  pointer.ButtonDown({100, 100}, true);
  input.Sample();
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(Finger(0), nullptr);
  pointer.Motion({130, 100});  // to the right: spread
  input.Sample();
  auto [before, now] = Spread();
  // Moving 30 to the right pushes each finger 30 outwards, so the gap grows by 60.
  EXPECT_NEAR(now - before, 60, 0.01);
  // The centre stays at the press, although the pointer is now at 130.
  EXPECT_EQ((Finger(1)->position + Finger(2)->position) / 2, Vec2(100, 100));
  pointer.Motion({100, 20});  // far down: together, but never crossing
  input.Sample();
  std::tie(before, now) = Spread();
  EXPECT_LT(now, before);
  EXPECT_NEAR(now, 2 * PointerTouches::kMinHalfSpread, 0.01);
  pointer.ButtonUp({130, 100});
  input.Sample();
  EXPECT_EQ(Finger(1)->phase, TouchPhase::Ended);
}

TEST_F(PointerTest, WheelWhileTheButtonIsHeldIsIgnoredAndAPressEndsAWheelPinch) {
  pointer.ButtonDown({10, 10}, false);
  pointer.Wheel({10, 10}, 1, 0);
  input.Sample();
  EXPECT_EQ(input.touchCount(), 1);
  pointer.ButtonUp({10, 10});
  // The first sample reports the end of the press, the second drops it, so the wheel starts with
  // no touches.
  input.Sample();
  input.Sample();
  pointer.Wheel({10, 10}, 1, 1);
  input.Sample();
  pointer.ButtonDown({20, 20}, false);
  input.Sample();
  // The press ends the wheel's fingers first; one sample later only finger 0 is left.
  EXPECT_EQ(Finger(1)->phase, TouchPhase::Ended);
  input.Sample();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
}

TEST_F(PointerTest, LiftAllEndsWhateverIsDown) {
  pointer.ButtonDown({10, 10}, false);
  pointer.Motion({12, 10});
  pointer.LiftAll();
  input.Sample();  // down this frame, up the next
  input.Sample();
  // Press, move and lift all came before the first sample, yet the press is not lost, and the
  // touch ends where the last motion left it.
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(input.GetTouch(0).position, Vec2(12, 10));
  EXPECT_FALSE(pointer.fingerDown());
}

}  // namespace
}  // namespace eng
