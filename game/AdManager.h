#pragma once
// The one place the screens ask for ads. Holds the no-ads state and the rewarded video's state and
// forwards requests to the native services bridge. One per process, kept across scene loads.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/native/native_messages.h"

class AdManager : public eng::Behaviour, public eng::MessageReceiver {
 public:
  static inline AdManager* instance = nullptr;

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

  // The plugin's three reports arrive as messages.
  bool ReceiveMessage(const std::string& method, const std::string& argument) override;
};
