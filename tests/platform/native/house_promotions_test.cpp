// The desktop's house promotions: the start-up callbacks, the rewarded video's countdown and its
// reports, the interstitial's pacing and close, the banner, and the game paused under a card.
#include <gtest/gtest.h>

#include "platform/core/rect_transform.h"
#include "platform/native/house_promotions.h"
#include "platform/native/native_messages.h"

namespace {

// Drives eng::HousePromotions through its plugin object in simulated time: calls go in by name,
// frames of 10 ms are stepped by hand, and the answers come back as messages to inboxes on the
// "Bridge" and "Ads" objects. Cards are checked through engine objects found by name, and the
// pause through the engine's own state. Tests that need a loaded video run Start first, which
// creates the plugin, waits out the start-up callbacks and empties both inboxes.
struct Inbox : eng::Component, eng::MessageReceiver {
  std::vector<std::string> got;
  bool ReceiveMessage(const std::string& method, const std::string& argument) override {
    // An empty argument leaves out the colon, so a consent request is stored as "ShowGDPRConsent"
    // and a country as "CountryCallBack:BR".
    got.push_back(argument.empty() ? method : method + ":" + argument);
    return true;
  }
};

// A game object that counts the frames it is updated in.
struct Ticker : eng::Behaviour {
  int updates = 0;
  void Update() override { ++updates; }
};

using Calls = std::vector<std::string>;

struct HousePromotionsTest : ::testing::Test {
  // The engine and resources are declared before the objects built on them. Members are destroyed
  // in reverse, so the plugin goes first and the engine last.
  eng::Engine e;
  eng::Resources res{"/nonexistent"};  // no pictures: the cards show as plain boxes
  eng::NativeMessages messages{e};
  eng::HousePromotions house{e, res, Art(), {"Bridge", "Ads"}, "pt_BR.UTF-8"};
  Inbox *bridge = nullptr, *ads = nullptr;
  std::unique_ptr<eng::NativeObject> plugin;

  static eng::PromotionArt Art() {
    eng::PromotionArt art;
    art.cards = {"a.png", "b.png", "c.png"};
    return art;
  }
  HousePromotionsTest() {
    e.RegisterScene("next", [](eng::Engine&) {});
    bridge = Keep("Bridge");
    ads = Keep("Ads");
  }
  Inbox* Keep(const std::string& name) {
    eng::GameObject* o = e.CreateObject(name);
    // Keeps the inbox through LoadSceneNow, so the raw pointers in bridge and ads stay valid after
    // a scene change.
    e.DontDestroyOnLoad(o);
    return o->AddComponent<Inbox>();
  }
  void Start() {
    plugin = house.Class().create();
    Wait(2);  // the country, the consent request and a loaded video
    bridge->got.clear();
    ads->got.clear();
  }
  void Wait(double seconds) {
    // Adding 0.5 rounds to the nearest frame before the cast cuts the fraction: 7.05 seconds give
    // 705 frames even if the product lands just under 705.
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) e.Frame(0.01);
  }
  std::string Shown(const std::string& name) {
    eng::GameObject* o = e.FindAny(name);
    if (!o) return "missing";
    return o->activeInHierarchy() ? "shown" : "hidden";
  }
  std::string TextOf(const std::string& parent) {
    eng::GameObject* o = e.FindAny(parent);
    // A missing object and one without text both give an empty string, so a countdown check fails
    // instead of crashing.
    auto* t = o ? o->GetComponentInChildren<eng::Text>(true) : nullptr;
    return t ? t->text : "";
  }
};

TEST_F(HousePromotionsTest, AStartTellsTheCountryAsksForConsentAndLoadsARewardedVideo) {
  EXPECT_EQ(house.Class().callStatic("getLocale"), "pt_BR.UTF-8");
  EXPECT_EQ(house.Class().callStatic("other"), std::nullopt);
  plugin = house.Class().create();
  // The waits bracket the callbacks: none by 0.4 s, country and consent by 0.6 s, the video by 1.6
  // s.
  Wait(0.4);
  EXPECT_TRUE(bridge->got.empty());
  Wait(0.2);
  EXPECT_EQ(bridge->got, (Calls{"CountryCallBack:BR", "ShowGDPRConsent"}));
  EXPECT_TRUE(ads->got.empty());
  Wait(1);
  EXPECT_EQ(ads->got, (Calls{"OnRewardedLoaded"}));
  EXPECT_TRUE(house.rewardedReady());
}

TEST_F(HousePromotionsTest, TheRewardedVideoPausesTheGameUnderItsCountdownAndReportsItsEnd) {
  Start();
  auto* ticker = e.CreateObject("Game")->AddComponent<Ticker>();
  Wait(0.1);
  plugin->Call("ShowRewarded");
  EXPECT_TRUE(house.rewardedShown());
  EXPECT_TRUE(e.paused());
  EXPECT_EQ(TextOf("rewardedCountdown"), "12");
  const int before = ticker->updates;
  const double gameTime = e.time().time();
  Wait(5);
  EXPECT_EQ(ticker->updates, before);
  EXPECT_EQ(e.time().time(), gameTime);
  // The countdown runs on while game time stands still: 12 - 5 = 7.
  EXPECT_EQ(TextOf("rewardedCountdown"), "7");
  EXPECT_TRUE(ads->got.empty());
  // 5 + 7.05 = 12.05 s, a few frames past the end, which leaves room for rounding and for the
  // report to be delivered.
  Wait(7.05);
  EXPECT_FALSE(house.rewardedShown());
  EXPECT_FALSE(e.paused());
  EXPECT_EQ(ads->got, (Calls{"OnRewardedCompleted"}));
  EXPECT_GT(ticker->updates, before);
  // The next one is ready a moment later.
  Wait(1.6);
  EXPECT_EQ(ads->got, (Calls{"OnRewardedCompleted", "OnRewardedLoaded"}));
}

TEST_F(HousePromotionsTest, TheVideoStandsStillWhileTheWindowIsOutOfFocus) {
  Start();
  plugin->Call("ShowRewarded");
  Wait(5);
  e.SetPaused(eng::PauseReason::WindowFocus, true);
  // Far longer than the 7 seconds left, so a countdown that ran on without focus would have ended
  // here.
  Wait(30);
  EXPECT_TRUE(house.rewardedShown());
  EXPECT_EQ(TextOf("rewardedCountdown"), "7");
  e.SetPaused(eng::PauseReason::WindowFocus, false);
  Wait(7.05);
  EXPECT_FALSE(house.rewardedShown());
  EXPECT_EQ(ads->got, (Calls{"OnRewardedCompleted"}));
}

TEST_F(HousePromotionsTest, ClosedEarlyOrWithNothingToPlayTheVideoReportsItsClose) {
  plugin = house.Class().create();
  plugin->Call("ShowRewarded");  // nothing loaded yet
  EXPECT_FALSE(house.rewardedShown());
  EXPECT_TRUE(ads->got.empty());  // never inside the game's own call
  e.Frame(0.01);
  EXPECT_EQ(ads->got, (Calls{"OnRewardedClosed"}));
  // Lets the start-up finish and a video load; the inbox is then cleared of the first close and
  // the load report.
  Wait(2);
  ads->got.clear();
  plugin->Call("ShowRewarded");
  Wait(3);
  e.input().FeedBack();  // the back key closes it, and the game does not see it
  e.Frame(0.01);
  EXPECT_FALSE(e.input().backPressed());
  EXPECT_FALSE(house.rewardedShown());
  // The report is queued rather than delivered on the spot, so it gets one more frame to arrive.
  e.Frame(0.01);
  EXPECT_EQ(ads->got, (Calls{"OnRewardedClosed"}));
}

TEST_F(HousePromotionsTest, AnInterstitialWaitsForTheFirstGameCanBeClosedAfterTwoSecondsAndIsPaced) {
  Start();
  plugin->Call("ShowInterstitial");
  EXPECT_FALSE(house.interstitialShown());  // the session's first game is not over
  // This call is what ends the first game for the pacing: the same request is refused before it
  // and accepted after it.
  plugin->Call("HideBanner");
  plugin->Call("ShowInterstitial");
  ASSERT_TRUE(house.interstitialShown());
  EXPECT_TRUE(e.paused());
  e.Frame(0.01);
  EXPECT_EQ(Shown("PromotionClose"), "hidden");
  // With 0.01 s gone, 1.99 s are left and the text still reads 2, so the number is not rounded
  // down.
  EXPECT_EQ(TextOf("PromotionCloseIn"), "2");
  Wait(1);
  // Both ways of closing, the method and the back key, must do nothing before the two seconds are
  // over.
  house.CloseInterstitial();
  e.input().FeedBack();
  e.Frame(0.01);
  EXPECT_TRUE(house.interstitialShown());
  Wait(1);
  EXPECT_EQ(Shown("PromotionClose"), "shown");
  EXPECT_EQ(Shown("PromotionCloseIn"), "hidden");
  house.CloseInterstitial();
  EXPECT_FALSE(house.interstitialShown());
  EXPECT_FALSE(e.paused());
  // At most one in three minutes.
  plugin->Call("ShowInterstitial");
  EXPECT_FALSE(house.interstitialShown());
  // The gap counts from the showing, not the close: about 2.02 s passed under the card, and 178
  // more make 180.02. The refused request above does not restart it.
  Wait(178);
  plugin->Call("ShowInterstitial");
  EXPECT_TRUE(house.interstitialShown());
}

TEST_F(HousePromotionsTest, TheBannerStandsAtTheFootAcrossSceneLoadsUntilHidden) {
  Start();
  plugin->Call("ShowBanner");
  EXPECT_TRUE(house.bannerShown());
  eng::GameObject* strip = e.FindAny("PromotionBanner");
  ASSERT_NE(strip, nullptr);
  auto* r = strip->rectTransform();
  // The anchors span the full width at the bottom edge, so sizeDelta.y is the strip's height.
  EXPECT_EQ(r->anchorMin, (eng::Vec2{0, 0}));
  EXPECT_EQ(r->anchorMax, (eng::Vec2{1, 0}));
  EXPECT_EQ(r->sizeDelta.y, 50);
  e.LoadSceneNow("next");
  EXPECT_TRUE(house.bannerShown());
  plugin->Call("HideBanner");
  EXPECT_FALSE(house.bannerShown());
  // Unlike the two cards, the banner leaves the game running.
  EXPECT_FALSE(e.paused());
}

TEST_F(HousePromotionsTest, EndingTheEngineUnderACardLeavesNothingBehind) {
  Start();
  plugin->Call("HideBanner");
  plugin->Call("ShowInterstitial");
  ASSERT_TRUE(e.paused());
  // Shutdown has to release the card's pause as well as the card, or the engine would stay paused
  // with nothing on screen to close.
  e.Shutdown();
  EXPECT_FALSE(house.interstitialShown());
  EXPECT_FALSE(e.paused());
  plugin->Call("ShowBanner");  // a new canvas
  EXPECT_TRUE(house.bannerShown());
}

}  // namespace
