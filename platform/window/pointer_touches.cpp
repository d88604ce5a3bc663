/*
 * Turns mouse events into finger events for Input, with mode_ recording which gesture is under
 * way. A gesture starts only from Mode::None, though a button press first ends a wheel pinch.
 * Pinch fingers sit either side of centre_, which stays put until they lift. A wheel has no
 * release, so Tick has to keep being called for its pinch to end.
 */
#include "platform/window/pointer_touches.h"

#include <algorithm>

namespace eng {

void PointerTouches::PlaceFingers(float halfSpread, bool down) {
  half_ = std::max(halfSpread, kMinHalfSpread);  // the fingers never meet or cross
  Vec2 offset{half_, 0};
  if (down) {
    input_.FeedDown(1, centre_ - offset);
    input_.FeedDown(2, centre_ + offset);
  } else {
    input_.FeedMove(1, centre_ - offset);
    input_.FeedMove(2, centre_ + offset);
  }
}

void PointerTouches::EndPinch() {
  // Uses the last half_, so both fingers lift where they were placed.
  input_.FeedUp(1, centre_ - Vec2{half_, 0});
  input_.FeedUp(2, centre_ + Vec2{half_, 0});
  mode_ = Mode::None;
}

void PointerTouches::ButtonDown(Vec2 pos, bool ctrl) {
  if (mode_ == Mode::WheelPinch) EndPinch();
  if (mode_ != Mode::None) return;
  if (ctrl) {
    mode_ = Mode::DragPinch;
    centre_ = pos;
    PlaceFingers(kStartHalfSpread, true);
  } else {
    mode_ = Mode::Finger;
    finger0_ = pos;
    input_.FeedDown(0, pos);
  }
}

void PointerTouches::Motion(Vec2 pos) {
  if (mode_ == Mode::Finger) {
    finger0_ = pos;
    input_.FeedMove(0, pos);
  } else if (mode_ == Mode::DragPinch) {
    // Dragging right or up spreads the fingers (zoom in), left or down brings them together.
    Vec2 moved = pos - centre_;
    // Measured from the press point, not the last motion: 20 right and 10 up gives 60 + 30 = 90.
    PlaceFingers(kStartHalfSpread + moved.x + moved.y, false);
  }
}

void PointerTouches::ButtonUp(Vec2 pos) {
  if (mode_ == Mode::Finger) {
    input_.FeedUp(0, pos);
    mode_ = Mode::None;
  } else if (mode_ == Mode::DragPinch) {
    EndPinch();
  }
}

void PointerTouches::Wheel(Vec2 pointer, float notches, double now) {
  if (mode_ == Mode::Finger || mode_ == Mode::DragPinch || notches == 0) return;
  if (mode_ == Mode::None) {
    mode_ = Mode::WheelPinch;
    centre_ = pointer;
    PlaceFingers(kStartHalfSpread, true);
  }
  // The first notch puts the fingers down at 60, then moves them to 72, so it already counts as
  // movement.
  PlaceFingers(half_ + notches * kWheelStep, false);
  lastWheel_ = now;
}

void PointerTouches::Tick(double now) {
  if (mode_ == Mode::WheelPinch && now - lastWheel_ >= kWheelRest) EndPinch();
}

void PointerTouches::LiftAll() {
  if (mode_ == Mode::Finger) {
    input_.FeedUp(0, finger0_);
    mode_ = Mode::None;
  } else if (pinching()) {
    EndPinch();
  }
}

}  // namespace eng
