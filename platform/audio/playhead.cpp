/*
 * Works out a clip's position by subtracting a stored start from the caller's clock reading, so
 * every call must pass readings of the same clock.
 */
#include "platform/audio/playhead.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Playhead::Start(double now, double length, bool loop) {
  state_ = State::Running;
  startedAt_ = now;
  length_ = std::max(0.0, length);
  loop_ = loop;
}

void Playhead::Pause(double now) {
  if (!playing(now)) return;
  state_ = State::Paused;
  pausedAt_ = now;
}

void Playhead::Resume(double now) {
  if (state_ != State::Paused) return;
  // Started at 10, paused at 13 and resumed at 20, the start moves to 17, so a reading of 21 gives
  // 4 seconds heard.
  startedAt_ += now - pausedAt_;
  state_ = State::Running;
}

void Playhead::Stop() { state_ = State::Idle; }

double Playhead::elapsed(double now) const {
  if (state_ == State::Idle) return 0;
  return std::max(0.0, (state_ == State::Paused ? pausedAt_ : now) - startedAt_);
}

bool Playhead::ended(double now) const {
  if (state_ == State::Idle) return true;
  // A loop of zero length counts as ended, which keeps position() from calling fmod with a zero
  // divisor.
  if (loop_) return length_ <= 0;
  return elapsed(now) >= length_;
}

bool Playhead::playing(double now) const { return state_ == State::Running && !ended(now); }
bool Playhead::paused(double now) const { return state_ == State::Paused && !ended(now); }

double Playhead::position(double now) const {
  if (ended(now)) return 0;
  const double e = elapsed(now);
  return loop_ ? std::fmod(e, length_) : e;
}

}  // namespace eng
