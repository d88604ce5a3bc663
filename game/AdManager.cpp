#include "game/AdManager.h"

#include "game/GameServices.h"
#include "game/LevelSelection.h"
#include "game/SettingsKeys.h"

void AdManager::Awake() {
  if (instance && instance != this) {
    engine().Destroy(gameObject());
    return;
  }
  instance = this;
  noads = setting::Get(Prefs(engine()), setting::noads);
  engine().DontDestroyOnLoad(gameObject());
}

void AdManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

static void Call(const std::function<void()>& f) {
  if (f) f();
}

void AdManager::RequestBanner() {
  if (!noads) Call(bridge.ShowBanner);
}
void AdManager::DestroyBanner() {
  if (!noads) Call(bridge.HideBanner);
}
void AdManager::ShowInterstitial() {
  if (!noads) Call(bridge.ShowInterstitial);
}
void AdManager::PlayRewarded() {
  Call(bridge.ShowRewarded);
  RewardedStarted();
}
void AdManager::RewardedStarted() {
  rewardedLoaded = false;
  rewardedPlaying = true;
  LevelSelection::reward_ad_is_playing = true;
}
void AdManager::OnRewardedLoaded(const std::string&) { rewardedLoaded = true; }
void AdManager::OnRewardedClosed(const std::string&) {
  if (!rewardedPlaying) return;
  rewardedPlaying = false;
  LevelSelection::reward_ad_is_playing = false;
}
void AdManager::OnRewardedCompleted(const std::string& data) { OnRewardedClosed(data); }
void AdManager::BoughtNoAds() {
  DestroyBanner();
  noads = true;
}
