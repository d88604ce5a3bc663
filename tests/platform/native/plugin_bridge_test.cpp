// The desktop's plugin bridge: classes by name, every call logged in order; the callback table; the
// country of a locale.
#include <gtest/gtest.h>

#include "platform/native/house_promotions.h"
#include "platform/native/plugin_bridge.h"
#include "platform/native/plugin_callbacks.h"

namespace {

// Checks the plugin layer in separate pieces, without an engine: the bridge that creates objects
// by class name and logs calls, the table that addresses callbacks, the country taken from a
// locale, and the interstitial pacing. Counting stands in for a plugin object and adds to an int
// owned by the test, which shows that a logged call also reached the object.
struct Counting : eng::NativeObject {
  int* calls;
  explicit Counting(int* c) : calls(c) {}
  void Call(const std::string&) override { ++*calls; }
};

TEST(PluginBridgeTest, MakesObjectsOfRegisteredClassesAndLogsEveryCallInOrder) {
  eng::PluginBridge bridge;
  int reached = 0;
  eng::PluginClass c;
  c.create = [&] { return std::make_unique<Counting>(&reached); };
  c.callStatic = [](const std::string& m) -> std::optional<std::string> {
    if (m == "getLocale") return std::string("pt_BR");
    return std::nullopt;
  };
  bridge.Register("Plugin", c);
  EXPECT_EQ(bridge.Create("Other"), nullptr);
  // A call to an unregistered class gives nullopt and leaves no trace in the log, which below
  // holds "getLocale" once although it was asked for twice.
  EXPECT_EQ(bridge.CallStatic("Other", "getLocale"), std::nullopt);
  auto obj = bridge.Create("Plugin");
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(bridge.CallStatic("Plugin", "getLocale"), "pt_BR");
  obj->Call("ShowBanner");
  obj->Call("HideBanner");
  EXPECT_EQ(reached, 2);
  EXPECT_EQ(bridge.calls(), (std::vector<std::string>{"getLocale", "ShowBanner", "HideBanner"}));
}

TEST(PluginBridgeTest, AFailedConstructionGivesNoObjectAndTheLogStaysBounded) {
  eng::PluginBridge bridge;
  eng::PluginClass failing;
  // A registered class whose factory returns null must give the same null result as an unknown
  // class.
  failing.create = [] { return std::unique_ptr<eng::NativeObject>(); };
  bridge.Register("Broken", failing);
  EXPECT_EQ(bridge.Create("Broken"), nullptr);
  bridge.Register("Silent", eng::SilentPluginClass());
  auto obj = bridge.Create("Silent");
  // The loop includes the limit, so it makes kLogLimit + 1 calls, one more than the log may hold.
  for (size_t i = 0; i <= eng::PluginBridge::kLogLimit; ++i) obj->Call("ShowInterstitial");
  EXPECT_LE(bridge.calls().size(), eng::PluginBridge::kLogLimit);
  // How much is dropped on overflow is left open, but more than a quarter of the limit must
  // remain, so emptying the whole log would fail.
  EXPECT_GT(bridge.calls().size(), eng::PluginBridge::kLogLimit / 4);
}

TEST(PluginCallbackTest, EachCallbackGoesToItsObject) {
  const eng::PluginAddresses to{"Bridge", "Ads"};
  struct Case {
    const char* name;
    const char* object;
  } cases[] = {{"OnRewardedLoaded", "Ads"}, {"OnRewardedClosed", "Ads"}, {"OnRewardedCompleted", "Ads"},
               {"CountryCallBack", "Bridge"}, {"ShowGDPRConsent", "Bridge"}};
  for (const Case& c : cases) {
    auto m = eng::PluginCallback(to, c.name, "x");
    ASSERT_TRUE(m) << c.name;
    EXPECT_EQ(m->object, c.object) << c.name;
    EXPECT_EQ(m->method, c.name);
    EXPECT_EQ(m->argument, "x");
  }
  // Ties the table above to the full list of names: a callback added without a case here fails the
  // test.
  EXPECT_EQ(eng::PluginCallbackNames().size(), std::size(cases));
  // This name is a call towards the plugin, not a callback from it, so it has no address.
  EXPECT_FALSE(eng::PluginCallback(to, "ShowBanner", ""));
}

// The region is found by its form, not its position: "zh-Hant-TW" skips the script and gives TW.
// Lower case is raised, so "pt-br" gives BR; of a list such as "de_DE:en_US" the first entry
// counts; a numeric region such as 419 gives an empty string.
TEST(CountryOfLocaleTest, TheRegionOfALocaleOrTag) {
  struct Case {
    const char* locale;
    const char* country;
  } cases[] = {{"pt_BR.UTF-8", "BR"}, {"pt-br", "BR"},     {"sr_RS@latin", "RS"}, {"zh-Hant-TW", "TW"},
               {"en", ""},           {"C", ""},            {"", ""},              {"de_DE:en_US", "DE"},
               {"es-419", ""},       {"fr_CA.utf8", "CA"}};
  for (const Case& c : cases) EXPECT_EQ(eng::CountryOfLocale(c.locale), c.country) << c.locale;
}

TEST(InterstitialPacingTest, NoneInTheFirstGameThenOnePerGap) {
  eng::InterstitialPacing pacing(180);
  // The time alone does not open the way: 1000 is well past the gap of 180, yet no game has been
  // left.
  EXPECT_FALSE(pacing.MayShow(1000));  // no game left yet
  pacing.GameLeft();
  EXPECT_TRUE(pacing.MayShow(1000));
  pacing.Shown(1000);
  // The gap's end is inclusive: shown at 1000, the next may come at 1000 + 180 = 1180, and 1179 is
  // one too early.
  EXPECT_FALSE(pacing.MayShow(1179));
  EXPECT_TRUE(pacing.MayShow(1180));
}

}  // namespace
