/*
 * Passes ad requests to the native bridge and follows a rewarded video through its flags. Banner
 * and interstitial requests stop here once noads is set. PlayRewarded raises the playing flag here
 * and in LevelSelection, and a closed or completed message, arriving through ReceiveMessage,
 * lowers both.
 */
#include "game/AdManager.h"

#include "game/GameServices.h"
#include "game/LevelSelection.h"
#include "game/QuorelManager.h"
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
  // A duplicate destroyed by Awake must not clear the pointer to the first instance.
  if (instance == this) instance = nullptr;
}

void AdManager::RequestBanner() {
  if (noads) return;
  if (auto* bridge = QuorelManager::instance) bridge->ShowBanner();
}
void AdManager::DestroyBanner() {
  if (noads) return;
  if (auto* bridge = QuorelManager::instance) bridge->HideBanner();
}
void AdManager::ShowInterstitial() {
  if (noads) return;
  if (auto* bridge = QuorelManager::instance) bridge->ShowInterstitial();
}
void AdManager::PlayRewarded() {
  if (auto* bridge = QuorelManager::instance) bridge->ShowRewarded();
  RewardedStarted();
}
void AdManager::RewardedStarted() {
  rewardedLoaded = false;
  rewardedPlaying = true;
  LevelSelection::reward_ad_is_playing = true;
}
void AdManager::OnRewardedLoaded(const std::string&) { rewardedLoaded = true; }
void AdManager::OnRewardedClosed(const std::string&) {
  // A video may report both completed and closed. The first report resets the flags and the second
  // ends here.
  if (!rewardedPlaying) return;
  rewardedPlaying = false;
  LevelSelection::reward_ad_is_playing = false;
}
void AdManager::OnRewardedCompleted(const std::string& data) { OnRewardedClosed(data); }
void AdManager::BoughtNoAds() {
  // Must come before noads is set: DestroyBanner returns at once when noads is true, and the
  // banner would stay up.
  DestroyBanner();
  noads = true;
}

bool AdManager::ReceiveMessage(const std::string& method, const std::string& argument) {
  if (method == "OnRewardedLoaded") return OnRewardedLoaded(argument), true;
  if (method == "OnRewardedClosed") return OnRewardedClosed(argument), true;
  if (method == "OnRewardedCompleted") return OnRewardedCompleted(argument), true;
  return false;
}
