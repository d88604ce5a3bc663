#pragma once
// How often the desktop's house promotions show a full-screen card: never during the session's
// first game, then at most one per gap. The plugin hears nothing about games; it takes the banner
// being hidden (which every way out of the game screen does) as the end of one.
#include <optional>

namespace eng {

class InterstitialPacing {
 public:
  explicit InterstitialPacing(double gapSeconds) : gap_(gapSeconds) {}
  void GameLeft() { gameLeft_ = true; }
  bool MayShow(double now) const { return gameLeft_ && (!shownAt_ || now - *shownAt_ >= gap_); }
  void Shown(double now) { shownAt_ = now; }

 private:
  double gap_;
  bool gameLeft_ = false;
  std::optional<double> shownAt_;
};

}  // namespace eng
