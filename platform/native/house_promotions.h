#pragma once
// The desktop's native services plugin. There is no ad network on the desktop, so it shows house
// promotions drawn from the game's own art, with the plugin's contract kept: a banner strip at the
// bottom edge, an interstitial card that can be closed after a moment, and a rewarded "video" (the
// cards one after another under a countdown) that reports its end, or its early close, to the game.
// It reports a rewarded video as loaded shortly after it is made and after each one, tells the
// country of the locale and asks for the consent screen at every start (the game shows it only
// while its consent is not stored). While a card covers the screen the game is paused.
//
// Its pictures live on a canvas of their own in front of everything, kept across scene loads.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/native/interstitial_pacing.h"
#include "platform/native/plugin_bridge.h"
#include "platform/native/plugin_callbacks.h"
#include "platform/res/resources.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/widgets.h"

namespace eng {

struct PromotionArt {
  CanvasLayout layout = kPortraitCanvas;  // the canvas the pictures are laid out on
  std::vector<std::string> cards;         // full-screen cards, shown in turn; the rewarded video's frames
  std::string banner;                     // the strip's picture
  std::string close;                      // the close button's picture
  float controls = 1;                     // the size of the close buttons and counters, times 30 units
};

struct PromotionTiming {
  double startCallbacks = 0.5;   // the country and the consent request, after the object is made
  double rewardedLoad = 1.5;     // a rewarded video is ready this long after the start and after each one
  double closableAfter = 2;      // an interstitial can be closed after this
  double rewardedLength = 12;    // the rewarded video's countdown
  double frameSeconds = 4;       // each card of the rewarded video
  double interstitialGap = 180;  // at most one interstitial in this time
};

// The country of a POSIX locale or language tag ("pt_BR.UTF-8" and "pt-BR" give "BR"); empty when
// it names none.
std::string CountryOfLocale(std::string_view locale);

class HousePromotions : public EngineSystem {
 public:
  // Joins the engine's frame; the callbacks go through engine.service<NativeMessages>() when there is
  // one (else they are delivered at the start of the next frame).
  HousePromotions(Engine& engine, Resources& res, PromotionArt art, PluginAddresses to, std::string locale,
                  PromotionTiming timing = {});
  ~HousePromotions() override;
  HousePromotions(const HousePromotions&) = delete;
  HousePromotions& operator=(const HousePromotions&) = delete;

  // The plugin class to register with the bridge: its objects are this plugin, and "getLocale" its
  // one static method.
  PluginClass Class();

  // The plugin's calls.
  void Started();  // an object was made
  void ShowInterstitial();
  void ShowBanner();
  void HideBanner();
  void ShowRewarded();
  const std::string& locale() const { return locale_; }

  // What the player does: the close buttons and the back key.
  void CloseInterstitial();
  void CloseRewarded();

  bool bannerShown() const;
  bool interstitialShown() const { return interstitial_ != nullptr; }
  bool rewardedShown() const { return rewarded_ != nullptr; }
  bool rewardedReady() const { return rewardedReady_; }

  void OnFrameStart(Engine&) override;
  void OnInputSampled(Engine&) override;
  void OnLateUpdate(Engine&) override;
  void OnObjectDestroyed(Engine&, GameObject& obj) override;

 private:
  // The plugin's own clock: real time (simulated headless), standing still while the window is out of
  // focus, as a video stops while its app is in the background.
  double now() const { return clock_; }
  void AdvanceClock();
  void At(double delay, std::function<void()> action);
  void Send(const std::string& callback, const std::string& argument = {});
  GameObject* Canvas();
  GameObject* Cover(const std::string& name);
  void Uncover(GameObject*& cover);
  void LoadRewarded();
  void FinishRewarded(bool completed);
  std::shared_ptr<Sprite> Picture(const std::string& path);

  struct Due {
    double at;
    std::function<void()> action;
  };
  Engine& engine_;
  Resources& res_;
  PromotionArt art_;
  PluginAddresses to_;
  std::string locale_;
  PromotionTiming timing_;
  InterstitialPacing pacing_;
  std::vector<Due> due_;
  double clock_ = 0, launchSeen_ = 0;
  size_t nextCard_ = 0;
  bool rewardedReady_ = false;
  bool loading_ = false;
  double shownAt_ = 0;
  GameObject* canvas_ = nullptr;
  GameObject* banner_ = nullptr;
  GameObject* interstitial_ = nullptr;
  GameObject* rewarded_ = nullptr;
  Button* closeButton_ = nullptr;  // the interstitial's, shown once it may be used
  GameObject* closeIn_ = nullptr;  // in its place until then, with the seconds left
  Text* closeCountdown_ = nullptr;
  Text* countdown_ = nullptr;        // the rewarded video's seconds left
  RectTransform* progress_ = nullptr;
  std::vector<Image*> frames_;       // the rewarded video's cards
};

}  // namespace eng
