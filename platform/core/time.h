#pragma once
// Game time (frame time, fixed step, time since launch) and the wall clock ("now").
#include <chrono>
#include <cstdint>
#include <string>

namespace eng {

class GameTime {
 public:
  static constexpr double kFixedStep = 0.02;
  static constexpr double kMaxFrameTime = 1.0 / 3.0;

  // Inside a fixed step these answer the fixed step's values, as step routines and FixedUpdate expect.
  float deltaTime() const { return static_cast<float>(inFixedStep_ ? kFixedStep : delta_); }
  float fixedDeltaTime() const { return static_cast<float>(kFixedStep); }
  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  double frameTime() const { return time_; }
  double sinceLaunch() const { return sinceLaunch_; }  // real seconds in a window, simulated headless
  long long frameCount() const { return frames_; }
  bool inFixedStep() const { return inFixedStep_; }

 private:
  friend class Engine;
  double delta_ = 0;
  double time_ = 0;
  double fixedTime_ = 0;
  double sinceLaunch_ = 0;
  long long frames_ = 0;
  bool inFixedStep_ = false;
};

struct CivilTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  bool operator==(const CivilTime&) const = default;
};

// The wall clock. Real by default; a test or the headless runner sets a start moment, after which
// "now" moves on with the engine's own (possibly simulated) time since launch.
class WallClock {
 public:
  // Seconds since 1970-01-01 00:00:00 UTC, with fraction.
  double Now() const;
  CivilTime UtcNow() const { return ToUtc(Now()); }
  CivilTime LocalNow() const { return ToLocal(Now()); }  // local time follows TZ
  void SetFixedStart(double utcSeconds, const GameTime* time);
  void UseRealClock() { fixed_ = false; }

  static CivilTime ToUtc(double utcSeconds);
  static CivilTime ToLocal(double utcSeconds);
  static double FromUtc(const CivilTime& c);  // inverse of ToUtc
  // "YYYY-MM-DDTHH:MM:SS" (universal time); false when the text is not such a moment.
  static bool ParseIso(const std::string& text, double* utcSeconds);

 private:
  bool fixed_ = false;
  double start_ = 0;
  double launchAtStart_ = 0;
  const GameTime* time_ = nullptr;
};

}  // namespace eng
