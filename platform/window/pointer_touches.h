#pragma once
// The mouse as touches. The left button is finger 0. The wheel, or a drag with Ctrl held, is a
// two-finger pinch: fingers 1 and 2 side by side around the pointer, moving apart to zoom in
// (wheel away from the user; drag right or up) and together to zoom out.
// Positions are engine screen points (pixels from the lower-left corner).
#include "platform/core/input.h"

namespace eng {

class PointerTouches {
 public:
  explicit PointerTouches(Input& input) : input_(input) {}

  void ButtonDown(Vec2 pos, bool ctrl);
  void Motion(Vec2 pos);
  void ButtonUp(Vec2 pos);
  // notches > 0: the wheel turned away from the user, the fingers spread (zoom in).
  void Wheel(Vec2 pointer, float notches, double now);
  // Ends a wheel pinch once the wheel has rested for kWheelRest seconds.
  void Tick(double now);
  // Every finger lifts where it is (the window lost the mouse).
  void LiftAll();

  bool fingerDown() const { return mode_ == Mode::Finger; }
  bool pinching() const { return mode_ == Mode::DragPinch || mode_ == Mode::WheelPinch; }

  static constexpr double kWheelRest = 0.25;
  static constexpr float kStartHalfSpread = 60;  // pixels from the centre to each finger
  static constexpr float kWheelStep = 12;        // pixels per notch, for each finger
  static constexpr float kMinHalfSpread = 4;

 private:
  enum class Mode { None, Finger, DragPinch, WheelPinch };
  void PlaceFingers(float halfSpread, bool down);
  void EndPinch();

  Input& input_;
  Mode mode_ = Mode::None;
  Vec2 centre_, finger0_;
  float half_ = kStartHalfSpread;  // from the centre to each pinch finger, along x
  double lastWheel_ = 0;
};

}  // namespace eng
