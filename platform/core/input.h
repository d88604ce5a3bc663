#pragma once
// Touches and keys, fed by the window or a script and sampled once at the start of every frame.
// Screen positions are in pixels with the origin at the lower-left corner and y growing upwards.
#include <deque>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 deltaPosition;  // movement since the last frame
};

enum class Key { Back, Backspace, Delete, Enter, Left, Right, Home, End, Paste };

class Input {
 public:
  // What the game reads: touches that the UI did not take, in the order the fingers went down.
  int touchCount() const { return static_cast<int>(world_.size()); }
  const Touch& GetTouch(int i) const { return world_.at(i); }
  // Every touch, the UI's included.
  const std::vector<Touch>& allTouches() const { return touches_; }
  bool backPressed() const { return back_; }  // the back key went down in this frame
  // Something in front of the game (a full-screen promotion) took this frame's back key.
  void TakeBack() { back_ = false; }
  bool keyDown(Key k) const;
  const std::string& typedText() const { return typed_; }  // UTF-8 typed in this frame
  // The text the input method is composing and has not typed yet (a word being spelled out for
  // Chinese or Japanese, say); empty when it composes nothing. It stays until the input method
  // changes it: typing the composed text arrives as typed text with the composition emptied.
  const std::string& composition() const { return composition_; }
  // The touches come from a mouse (the desktop window) rather than fingers: a game may offer the
  // desktop's gestures, such as dragging at once instead of after a long press.
  bool mousePointer() const { return mousePointer_; }
  void SetMousePointer(bool mouse) { mousePointer_ = mouse; }

  // Feeding, from the window or a script; takes effect at the next Sample().
  void FeedDown(int finger, Vec2 pos);
  void FeedMove(int finger, Vec2 pos);
  void FeedUp(int finger, Vec2 pos);
  void FeedBack();
  void FeedKey(Key k);
  void FeedText(const std::string& utf8);
  void FeedComposition(const std::string& utf8);
  void CancelAll();

  // Turns the fed events into this frame's touch phases. A finger gets at most one of
  // "began" and "ended" per frame, so a press and release in one frame spans two frames.
  void Sample();
  // The UI claims touches that began over it; the game no longer sees them.
  void Capture(int fingerId);
  bool captured(int fingerId) const;

 private:
  struct Event {
    enum Kind { Down, Move, Up } kind;
    int finger;
    Vec2 pos;
  };
  std::deque<Event> pending_;
  std::vector<Touch> touches_;
  std::vector<Touch> world_;
  std::vector<int> captured_;
  std::vector<Key> keys_, pendingKeys_;
  std::string typed_, pendingTyped_;
  std::string composition_, pendingComposition_;
  bool compositionFed_ = false;
  bool back_ = false, pendingBack_ = false;
  bool mousePointer_ = false;
  void RebuildWorld();
};

}  // namespace eng
