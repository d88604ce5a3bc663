#pragma once
// The one place the screens ask for ads. Holds the no-ads state and the rewarded video's state and
// forwards requests to the native services bridge. One per process, kept across scene loads.
#include <functional>

#include "platform/core/behaviour.h"

class AdManager : public eng::Behaviour {
 public:
  static inline AdManager* instance = nullptr;

  // The native services bridge's four ad calls; empty until a bridge sets them.
  struct Bridge {
    std::function<void()> ShowInterstitial, ShowBanner, HideBanner, ShowRewarded;
  } bridge;

  bool noads = false;
  bool rewardedLoaded = false;
  bool rewardedPlaying = false;

  void Awake() override;
  void OnDestroy() override;

  void RequestBanner();
  void DestroyBanner();
  void ShowInterstitial();
  void PlayRewarded();
  void RewardedStarted();
  void OnRewardedLoaded(const std::string& data);
  void OnRewardedClosed(const std::string& data);
  void OnRewardedCompleted(const std::string& data);
  bool RewardedAvailable() const { return !noads && rewardedLoaded; }
  bool RewardedIsPlaying() const { return rewardedPlaying; }
  void BoughtNoAds();
};
