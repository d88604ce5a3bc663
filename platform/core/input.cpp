/*
 * Collects touches, keys and text as they are fed and turns them into one steady state per frame.
 * The Feed methods write only the pending members; Sample moves these into the members the getters
 * read. The game's list, world_, is derived from touches_ and captured_ by RebuildWorld, so a
 * change to either shows there only after a rebuild.
 */
#include "platform/core/input.h"

#include <algorithm>

namespace eng {

bool Input::keyDown(Key k) const { return std::find(keys_.begin(), keys_.end(), k) != keys_.end(); }

void Input::FeedDown(int f, Vec2 p) { pending_.push_back({Event::Down, f, p}); }
void Input::FeedMove(int f, Vec2 p) { pending_.push_back({Event::Move, f, p}); }
void Input::FeedUp(int f, Vec2 p) { pending_.push_back({Event::Up, f, p}); }
void Input::FeedBack() { pendingBack_ = true; }
void Input::FeedKey(Key k) {
  if (k == Key::Back) pendingBack_ = true;
  pendingKeys_.push_back(k);
}
void Input::FeedText(const std::string& s) { pendingTyped_ += s; }

void Input::FeedComposition(const std::string& s) {
  pendingComposition_ = s;
  // Lets Sample tell an empty text, which ends the composition, from a frame with no news, which
  // keeps it.
  compositionFed_ = true;
}

void Input::CancelAll() {
  pending_.clear();
  for (auto& t : touches_) t.phase = TouchPhase::Canceled;
}

void Input::Sample() {
  // Touches that ended or were cancelled last frame leave now; the rest start as stationary.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) {
                                  return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                }),
                 touches_.end());
  // Has to follow the removal above: a capture ends with its touch, so a finger id used again
  // starts out visible to the game.
  captured_.erase(std::remove_if(captured_.begin(), captured_.end(),
                                 [&](int id) {
                                   return std::none_of(touches_.begin(), touches_.end(),
                                                       [&](const Touch& t) { return t.fingerId == id; });
                                 }),
                  captured_.end());
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  std::vector<int> changed;  // fingers that began or ended in this frame
  auto find = [&](int f) {
    return std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == f; });
  };
  // Events apply in order until one would give a finger a second begin or end in this frame; that
  // one and all behind it wait. With Down and Up fed together, this frame reports Began, the next
  // Ended, and the one after drops the touch.
  while (!pending_.empty()) {
    Event e = pending_.front();
    bool busy = std::find(changed.begin(), changed.end(), e.finger) != changed.end();
    auto it = find(e.finger);
    if (e.kind == Event::Down) {
      if (busy) break;
      if (it != touches_.end()) {  // a second down without an up: treat as a move
        it->deltaPosition += e.pos - it->position;
        it->position = e.pos;
        if (it->phase == TouchPhase::Stationary) it->phase = TouchPhase::Moved;
      } else {
        touches_.push_back({e.finger, TouchPhase::Began, e.pos, {}});
        changed.push_back(e.finger);
      }
    } else if (e.kind == Event::Move) {
      // Moves of a finger that is not down, or has just ended, are consumed without effect. A
      // touch that began in this frame stays Began while its delta grows.
      if (it != touches_.end() && it->phase != TouchPhase::Ended) {
        it->deltaPosition += e.pos - it->position;
        it->position = e.pos;
        if (it->phase == TouchPhase::Stationary) it->phase = TouchPhase::Moved;
      }
    } else {
      if (busy) break;
      if (it != touches_.end()) {
        it->deltaPosition += e.pos - it->position;
        it->position = e.pos;
        it->phase = TouchPhase::Ended;
        changed.push_back(e.finger);
      }
    }
    pending_.pop_front();
  }
  keys_ = std::move(pendingKeys_);
  pendingKeys_.clear();
  typed_ = std::move(pendingTyped_);
  pendingTyped_.clear();
  if (compositionFed_) composition_ = std::move(pendingComposition_);
  pendingComposition_.clear();
  compositionFed_ = false;
  back_ = pendingBack_;
  pendingBack_ = false;
  RebuildWorld();
}

void Input::Capture(int id) {
  if (!captured(id)) captured_.push_back(id);
  // Takes the touch out of the game's list within the current frame instead of at the next Sample.
  RebuildWorld();
}

bool Input::captured(int id) const { return std::find(captured_.begin(), captured_.end(), id) != captured_.end(); }

void Input::RebuildWorld() {
  world_.clear();
  for (auto& t : touches_)
    if (!captured(t.fingerId)) world_.push_back(t);
}

}  // namespace eng
