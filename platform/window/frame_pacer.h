#pragma once
// Keeps the window loop at a steady rate without spinning: after each frame, how long to sleep.
namespace eng {

class FramePacer {
 public:
  explicit FramePacer(double framesPerSecond = 60) : period_(1.0 / framesPerSecond) {}
  void Reset(double now) { next_ = now; }
  // Seconds to wait before the next frame may start. A loop that fell behind starts again from
  // now instead of rushing frames to catch up. With vsync the present already waits, so the
  // deadline keeps a little slack to avoid sleeping past the display's refresh.
  double DelayBeforeNextFrame(double now, bool vsync) {
    next_ += period_;
    if (next_ < now - period_) next_ = now;
    double wait = next_ - now - (vsync ? kVsyncSlack : 0);
    return wait > 0 ? wait : 0;
  }
  double period() const { return period_; }
  static constexpr double kVsyncSlack = 0.004;

 private:
  double period_;
  double next_ = 0;
};

}  // namespace eng
