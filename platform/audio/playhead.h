#pragma once
// Where a clip being played stands, worked out from clock readings: when it started, when it was
// paused and for how long. Both devices use it: the silent one for everything, the mixer for time().
namespace eng {

class Playhead {
 public:
  void Start(double now, double length, bool loop);
  void Pause(double now);   // only while it plays
  void Resume(double now);  // only while it is paused
  void Stop();

  bool playing(double now) const;  // started, not paused, not past the end (a loop never ends)
  bool paused(double now) const;   // paused before it reached the end
  bool ended(double now) const;    // stopped, never started, or past the end
  // Seconds into the clip: held while paused, wrapped for a loop, 0 once ended.
  double position(double now) const;

 private:
  double elapsed(double now) const;
  enum class State { Idle, Running, Paused } state_ = State::Idle;
  double startedAt_ = 0;  // moved on by every pause, so that now − startedAt_ is the time heard
  double pausedAt_ = 0;
  double length_ = 0;
  bool loop_ = false;
};

}  // namespace eng
