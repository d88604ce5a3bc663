/*
 * Shows the banner, interstitial and rewarded cards as UI objects on one canvas, driven by the
 * engine's frame hooks. The game's calls arrive by name through HouseObject; delayed work waits in
 * due_ until OnFrameStart finds its time reached, and OnLateUpdate turns the time since shownAt_
 * into countdowns, progress and fades. An interstitial and a rewarded card are never up together,
 * so they share shownAt_ and one FullScreenCover pause. Replies leave through Send and reach the
 * game after the call that caused them. Widget pointers are borrowed: Uncover and
 * OnObjectDestroyed must clear them along with their objects.
 */
#include "platform/native/house_promotions.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/native/native_messages.h"

namespace eng {

namespace {

constexpr int kSortingOrder = 1000;  // in front of every canvas of the game
constexpr float kBannerHeight = 50;  // canvas units; the game screen keeps this much free at its foot
constexpr float kMargin = 14;
constexpr double kCrossFade = 0.6;  // seconds
constexpr Color kDim{0.02f, 0.05f, 0.04f, 0.9f};
constexpr Color kStrip{0.04f, 0.16f, 0.11f, 0.97f};
constexpr Color kBadge{0, 0, 0, 0.55f};
constexpr Color kGold{0.98f, 0.78f, 0.25f, 1};

// The size is added to the span between the anchors: anchors {0,0} to {1,0} with size {0,50} make
// a strip of the parent's full width, 50 units high.
GameObject* Node(Engine& e, const std::string& name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax,
                 Vec2 pivot, Vec2 pos, Vec2 size) {
  GameObject* o = e.CreateObject(name, parent ? &parent->transform() : nullptr);
  auto* r = o->AddComponent<RectTransform>();
  r->anchorMin = anchorMin;
  r->anchorMax = anchorMax;
  r->pivot = pivot;
  r->anchoredPosition = pos;
  r->sizeDelta = size;
  return o;
}

// Filling the parent but for a margin on every side.
GameObject* Inset(Engine& e, const std::string& name, GameObject* parent, float margin) {
  return Node(e, name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * margin, -2 * margin});
}

Image* Paint(GameObject* o, Color c, std::shared_ptr<Sprite> sprite = nullptr, bool keepAspect = false) {
  auto* img = o->AddComponent<Image>();
  img->color = c;
  img->sprite = std::move(sprite);
  img->preserveAspect = keepAspect;
  return img;
}

Text* Label(GameObject* o, int size) {
  auto* t = o->AddComponent<Text>();
  t->fontSize = size;
  t->fontStyle = FontStyle::Bold;
  t->color = Color::White();
  t->alignment = TextAnchor::MiddleCenter;
  t->wrap = false;
  return t;
}

// Eases in and out between 0 and 1. The clamp matters: OnLateUpdate passes negative values until a
// card's last moments, and they must give 0.
float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// The plugin object the game holds: every call goes to the one plugin of the process.
class HouseObject : public NativeObject {
 public:
  // Keeps only a reference, so the plugin must outlive every object it hands out.
  explicit HouseObject(HousePromotions& p) : p_(p) {}
  void Call(const std::string& method) override {
    if (method == "ShowInterstitial") p_.ShowInterstitial();
    else if (method == "ShowBanner") p_.ShowBanner();
    else if (method == "HideBanner") p_.HideBanner();
    else if (method == "ShowRewarded") p_.ShowRewarded();
  }

 private:
  HousePromotions& p_;
};

}  // namespace

std::string CountryOfLocale(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@:"));
  size_t start = locale.find_first_of("_-");
  while (start != std::string_view::npos) {
    size_t end = locale.find_first_of("_-", start + 1);
    // The language part before the first separator is never tested, so "de" gives no country. In
    // "zh-Hant-TW" the four-letter "Hant" is passed over and "TW" is the answer.
    std::string_view part = locale.substr(start + 1, end == std::string_view::npos ? end : end - start - 1);
    // The casts are needed because isalpha is undefined for a negative char.
    if (part.size() == 2 && std::isalpha(static_cast<unsigned char>(part[0])) &&
        std::isalpha(static_cast<unsigned char>(part[1]))) {
      std::string cc(part);
      for (char& c : cc) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return cc;
    }
    start = end;
  }
  return {};
}

HousePromotions::HousePromotions(Engine& engine, Resources& res, PromotionArt art, PluginAddresses to,
                                 std::string locale, PromotionTiming timing)
    : engine_(engine),
      res_(res),
      art_(std::move(art)),
      to_(std::move(to)),
      locale_(std::move(locale)),
      timing_(timing),
      pacing_(timing.interstitialGap),
      launchSeen_(engine.time().sinceLaunch()) {
  engine_.AddSystem(this);
}

void HousePromotions::AdvanceClock() {
  const double launch = engine_.time().sinceLaunch();
  // launchSeen_ moves on even without focus, so the time away is dropped and not added on return.
  // If focus goes at 10 s and comes back at 25 s, those 15 s never reach clock_.
  if (!engine_.pausedFor(PauseReason::WindowFocus)) clock_ += launch - launchSeen_;
  launchSeen_ = launch;
}

HousePromotions::~HousePromotions() {
  engine_.RemoveSystem(this);
  if (canvas_) engine_.Destroy(canvas_);
  // The two pointers serve only as flags here and are not followed, as their objects belonged to
  // the canvas. Without this the game would stay paused after the plugin is gone.
  if (interstitial_ || rewarded_) engine_.SetPaused(PauseReason::FullScreenCover, false);
}

PluginClass HousePromotions::Class() {
  PluginClass c;
  // Both functions capture this, so the class must not be used after the plugin is destroyed. Each
  // object made runs Started again and so repeats the country and consent messages.
  c.create = [this]() -> std::unique_ptr<NativeObject> {
    Started();
    return std::make_unique<HouseObject>(*this);
  };
  c.callStatic = [this](const std::string& method) -> std::optional<std::string> {
    if (method == "getLocale") return locale_;
    return std::nullopt;
  };
  return c;
}

void HousePromotions::At(double delay, std::function<void()> action) { due_.push_back({now() + delay, std::move(action)}); }

void HousePromotions::Send(const std::string& callback, const std::string& argument) {
  // A name that PluginCallback does not know is dropped silently.
  auto message = PluginCallback(to_, callback, argument);
  if (!message) return;
  // Never at once: the game may still be inside the call that caused the callback.
  if (auto* queue = engine_.service<NativeMessages>())
    queue->Post(std::move(*message));
  else
    At(0, [this, m = *message] { DeliverMessage(engine_, m); });
}

void HousePromotions::Started() {
  At(timing_.startCallbacks, [this] {
    // A locale without a country, such as "C", sends no CountryCallBack, but the consent request
    // still follows.
    if (std::string cc = CountryOfLocale(locale_); !cc.empty()) Send("CountryCallBack", cc);
    Send("ShowGDPRConsent");
  });
  LoadRewarded();
}

void HousePromotions::LoadRewarded() {
  // One load at a time, and none while a video is ready, so the game hears OnRewardedLoaded once
  // per video.
  if (loading_ || rewardedReady_) return;
  loading_ = true;
  At(timing_.rewardedLoad, [this] {
    loading_ = false;
    rewardedReady_ = true;
    Send("OnRewardedLoaded");
  });
}

std::shared_ptr<Sprite> HousePromotions::Picture(const std::string& path) {
  return path.empty() ? nullptr : res_.Sprite(path, 2);
}

GameObject* HousePromotions::Canvas() {
  if (!canvas_) {
    canvas_ = CreateCanvas(engine_, "HousePromotions", art_.layout, kSortingOrder);
    engine_.DontDestroyOnLoad(canvas_);
  }
  return canvas_;
}

bool HousePromotions::bannerShown() const { return banner_ && banner_->activeSelf(); }

void HousePromotions::ShowBanner() {
  if (!banner_) {
    banner_ = Node(engine_, "PromotionBanner", Canvas(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kBannerHeight});
    Paint(banner_, kStrip);
    GameObject* picture = Inset(engine_, "bannerPicture", banner_, 3);
    Paint(picture, Color::White(), Picture(art_.banner), true)->raycastTarget = false;
  }
  banner_->SetActive(true);
}

void HousePromotions::HideBanner() {
  // Noted even when no banner was ever built, since pacing_ lets no interstitial through before
  // this call.
  pacing_.GameLeft();
  if (banner_) banner_->SetActive(false);
}

GameObject* HousePromotions::Cover(const std::string& name) {
  GameObject* cover = Inset(engine_, name, Canvas(), 0);
  Paint(cover, kDim);  // takes every tap meant for the game underneath
  shownAt_ = now();
  engine_.SetPaused(PauseReason::FullScreenCover, true);
  return cover;
}

// Takes the member itself by reference, so that it is already null when the last line decides
// whether the pause can end. The other pointers lead to children of the cover and would dangle.
void HousePromotions::Uncover(GameObject*& cover) {
  if (!cover) return;
  engine_.Destroy(cover);
  cover = nullptr;
  closeButton_ = nullptr;
  closeIn_ = nullptr;
  closeCountdown_ = countdown_ = nullptr;
  progress_ = nullptr;
  frames_.clear();
  if (!interstitial_ && !rewarded_) engine_.SetPaused(PauseReason::FullScreenCover, false);
}

void HousePromotions::ShowInterstitial() {
  if (interstitial_ || rewarded_ || art_.cards.empty() || !pacing_.MayShow(now())) return;
  // The gap runs from the showing, not from the close: with 180 s, a card shown at 100 allows the
  // next at 280.
  pacing_.Shown(now());
  interstitial_ = Cover("PromotionInterstitial");
  GameObject* card = Inset(engine_, "promotionCard", interstitial_, kMargin);
  Paint(card, Color::White(), Picture(art_.cards[nextCard_ % art_.cards.size()]), true)->raycastTarget = false;
  ++nextCard_;
  const float side = 30 * art_.controls;
  closeIn_ = Node(engine_, "PromotionCloseIn", interstitial_, {1, 1}, {1, 1}, {1, 1}, {-6, -6}, {side, side});
  Paint(closeIn_, kBadge);
  closeCountdown_ = Label(Inset(engine_, "seconds", closeIn_, 0), static_cast<int>(15 * art_.controls));
  // Sits in the same corner as the countdown badge; OnLateUpdate keeps exactly one of the two
  // active.
  GameObject* close = Node(engine_, "PromotionClose", interstitial_, {1, 1}, {1, 1}, {1, 1}, {-6, -6}, {side, side});
  Paint(close, Color::White(), Picture(art_.close));
  closeButton_ = close->AddComponent<Button>();
  closeButton_->AddListener([this] { CloseInterstitial(); });
  close->SetActive(false);
  // Fills in the countdown now, so the card does not appear with an empty badge.
  OnLateUpdate(engine_);
}

void HousePromotions::CloseInterstitial() {
  // The back key comes here without the button, so the waiting time is checked again. The tiny
  // tolerance absorbs rounding in the summed frame times.
  if (interstitial_ && now() - shownAt_ + 1e-9 >= timing_.closableAfter) Uncover(interstitial_);
}

void HousePromotions::ShowRewarded() {
  if (!rewardedReady_ || rewarded_ || interstitial_ || art_.cards.empty()) {
    // Nothing to play: the game hears at once that it is over, or it would wait for ever.
    Send("OnRewardedClosed");
    return;
  }
  rewardedReady_ = false;
  rewarded_ = Cover("PromotionRewarded");
  GameObject* stage = Inset(engine_, "rewardedVideo", rewarded_, kMargin);
  // All cards are stacked at once in index order, which the cross-fade in OnLateUpdate relies on
  // to know which one lies on top.
  for (size_t i = 0; i < art_.cards.size(); ++i) {
    GameObject* frame = Inset(engine_, "rewardedFrame", stage, 0);
    Image* img = Paint(frame, Color::White(), Picture(art_.cards[i]), true);
    img->raycastTarget = false;
    frames_.push_back(img);
  }
  const float side = 30 * art_.controls;
  GameObject* bar = Node(engine_, "rewardedProgress", rewarded_, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 5 * art_.controls});
  Paint(bar, kBadge)->raycastTarget = false;
  // Has no width of its own: OnLateUpdate moves its right anchor, so 3 s of a 12 s video fills a
  // quarter of the bar.
  GameObject* fill = Node(engine_, "rewardedFill", bar, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
  Paint(fill, kGold)->raycastTarget = false;
  progress_ = fill->rectTransform();
  GameObject* badge = Node(engine_, "rewardedCountdown", rewarded_, {1, 1}, {1, 1}, {1, 1}, {-6, -6}, {side * 1.15f, side});
  Paint(badge, kBadge);
  countdown_ = Label(Inset(engine_, "seconds", badge, 0), static_cast<int>(15 * art_.controls));
  GameObject* close = Node(engine_, "RewardedClose", rewarded_, {0, 1}, {0, 1}, {0, 1}, {6, -6}, {side, side});
  Paint(close, Color::White(), Picture(art_.close));
  close->AddComponent<Button>()->AddListener([this] { CloseRewarded(); });
  OnLateUpdate(engine_);
}

void HousePromotions::CloseRewarded() {
  if (rewarded_) FinishRewarded(false);
}

// Both endings pass through here. The cover goes first, which lifts the pause before the report is
// sent; rewardedReady_ is false by now, so LoadRewarded starts the next load.
void HousePromotions::FinishRewarded(bool completed) {
  Uncover(rewarded_);
  Send(completed ? "OnRewardedCompleted" : "OnRewardedClosed");
  LoadRewarded();
}

void HousePromotions::OnFrameStart(Engine&) {
  AdvanceClock();
  const double t = now();
  // Due actions are moved out before any runs, because an action may call At and change due_ under
  // the loop. What it adds waits for the next frame, even with no delay. Actions due together run
  // in the order they were queued.
  std::vector<Due> ready;
  for (auto it = due_.begin(); it != due_.end();)
    if (it->at <= t + 1e-9) {
      ready.push_back(std::move(*it));
      it = due_.erase(it);
    } else {
      ++it;
    }
  for (auto& d : ready) d.action();
}

void HousePromotions::OnInputSampled(Engine& e) {
  // The back key belongs to the card over the game, as it would to an ad's own screen.
  if (!(interstitial_ || rewarded_) || !e.input().backPressed()) return;
  // Taken even while the interstitial cannot be closed yet, so that the press does not reach the
  // covered game.
  e.input().TakeBack();
  if (rewarded_)
    CloseRewarded();
  else
    CloseInterstitial();
}

void HousePromotions::OnLateUpdate(Engine&) {
  const double elapsed = now() - shownAt_;
  if (interstitial_ && closeButton_) {
    const bool closable = elapsed + 1e-9 >= timing_.closableAfter;
    closeButton_->gameObject()->SetActive(closable);
    if (closeIn_) closeIn_->SetActive(!closable);
    if (closeCountdown_) {
      // Rounds up, so with 2 s to wait the badge reads 2 at 0.5 s and 1 at 1.2 s.
      closeCountdown_->text = std::to_string(static_cast<int>(std::ceil(timing_.closableAfter - elapsed - 1e-9)));
    }
  }
  if (!rewarded_) return;
  // Must return here: finishing empties frames_, and the modulo below would divide by zero.
  if (elapsed + 1e-9 >= timing_.rewardedLength) return FinishRewarded(true);
  if (countdown_) countdown_->text = std::to_string(static_cast<int>(std::ceil(timing_.rewardedLength - elapsed - 1e-9)));
  if (progress_) progress_->anchorMax.x = static_cast<float>(elapsed / timing_.rewardedLength);
  // Each card drifts closer for its time; at its end the next one fades in over it (or, when the
  // next lies below in drawing order, the current one fades out above it).
  const double each = std::max(0.5, timing_.frameSeconds);
  const size_t n = frames_.size();
  // With three cards of 4 s, 9 s gives card 2 as current, card 0 as next and a quarter of the turn
  // gone.
  const size_t current = static_cast<size_t>(elapsed / each) % n;
  const size_t next = (current + 1) % n;
  const float within = static_cast<float>(std::fmod(elapsed, each) / each);
  // Stays 0 until the last 0.6 s of a turn: 3.7 s into 4 s gives 0.3 / 0.6, a fade of one half. A
  // single card never fades.
  const float fade = n > 1 ? Smooth(static_cast<float>((std::fmod(elapsed, each) - each + kCrossFade) / kCrossFade)) : 0;
  for (size_t i = 0; i < n; ++i) {
    float alpha = 0;
    // Going from card 2 back to 0, the next card stands fully opaque underneath while the current
    // one fades. With one card next equals current, and alpha stays 1.
    if (i == current) alpha = next > current ? 1 : 1 - fade;
    else if (i == next) alpha = next > current ? fade : (fade > 0 ? 1.0f : 0.0f);
    Image* img = frames_[i];
    img->color.a = alpha;
    img->gameObject()->SetActive(alpha > 0);
    // Only the current card grows, by up to 5 percent; the next waits at 1, so its own turn starts
    // without a jump.
    const float grow = 1 + 0.05f * (i == current ? within : 0);
    img->gameObject()->transform().setLocalScale({grow, grow, 1});
  }
}

void HousePromotions::OnObjectDestroyed(Engine& e, GameObject& obj) {
  if (&obj == canvas_) {
    canvas_ = banner_ = nullptr;
    // Must be read before the pointers are cleared, or the pause would never be lifted.
    const bool covered = interstitial_ || rewarded_;
    interstitial_ = rewarded_ = nullptr;
    closeButton_ = nullptr;
    closeIn_ = nullptr;
    closeCountdown_ = countdown_ = nullptr;
    progress_ = nullptr;
    frames_.clear();
    if (covered) e.SetPaused(PauseReason::FullScreenCover, false);
  }
}

}  // namespace eng
