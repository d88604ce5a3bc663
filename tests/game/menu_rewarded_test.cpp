// The coin gift: its stored moment, the countdown, the grace after a launch, and the grant.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "menu_fixture.h"
#include "platform/doc/lenient.h"

namespace {

TEST(GiftTime, TheStoredFormAndTheCountdownLabel) {
  // The day comes before the month and the fields are padded with zeros: 7 March, 9:05:03 becomes
  // 09:05:03 07/03/2026.
  EXPECT_EQ(MenuManager::FormatTimeTarget(eng::WallClock::FromUtc({2026, 3, 7, 9, 5, 3})), "09:05:03 07/03/2026");
  EXPECT_EQ(MenuManager::ParseTimeTarget("09:05:03 07/03/2026"), eng::WallClock::FromUtc({2026, 3, 7, 9, 5, 3}));
  EXPECT_EQ(MenuManager::ParseTimeTarget("00:00:00 01/01/2000"), eng::WallClock::FromUtc({2000, 1, 1, 0, 0, 0}));
  // Parsing accepts just the exact written form and real moments. Missing zeros, other separators,
  // a trailing space and letters are refused, and so are hour 24, month 13 and 31 February.
  for (const char* bad : {"", "9:05:03 07/03/2026", "09:05:03 7/3/2026", "09-05-03 07/03/2026", "24:00:00 01/01/2000",
                          "12:00:00 31/02/2026", "12:00:00 01/13/2026", "12:00:00 01/01/2026 ", "ab:cd:ef gh/ij/klmn"})
    EXPECT_FALSE(MenuManager::ParseTimeTarget(bad)) << '"' << bad << '"';
  struct Case {
    int seconds;
    // Hours are not padded, minutes and seconds are: 3725 = 1 * 3600 + 2 * 60 + 5 gives 1:02:05.
    const char* label;
  } cases[] = {{3725, "1:02:05"}, {21600, "6:00:00"}, {21599, "5:59:59"}, {423, "0:07:03"}, {600, "0:10:00"}, {0, "0:00:00"}};
  for (auto c : cases) EXPECT_EQ(MenuManager::CountdownLabel(c.seconds), c.label) << c.seconds;
}

struct Gift : ::testing::Test {
  MenuFixture f;
  void SetUp() override { f.LaterStart(); }
  // Empty when the stored text doesn't parse, so tests assert on it before they dereference it.
  std::optional<double> Stored() { return MenuManager::ParseTimeTarget(f.g.prefs->GetString("rewarded_timetarget")); }
};

TEST_F(Gift, TheFirstGiftComesTenMinutesAfterTheFirstStart) {
  double now = f.Now();
  MenuManager* m = f.Open();
  ASSERT_TRUE(Stored());
  // The stored form holds whole seconds, so up to a second of the current moment can be lost;
  // hence the tolerance.
  EXPECT_NEAR(*Stored(), now + 600, 1);
  EXPECT_FALSE(m->rewardedAvailable);
  EXPECT_EQ(m->secondsleft, 600);
  EXPECT_EQ(m->rewardedCountdownLabel->text, "0:10:00");
  EXPECT_TRUE(m->rewardedCountdownLabel->gameObject()->activeSelf());
  EXPECT_FALSE(m->rewardedAvailableLabel->activeSelf());
  // A little over two seconds keeps the check off the edge of a tick: 600 - 2 = 598, shown as
  // 0:09:58.
  f.Wait(2.1);
  EXPECT_EQ(m->rewardedCountdownLabel->text, "0:09:58");
  // Not due: the button only clicks.
  m->ShowRewardedOption();
  EXPECT_FALSE(m->RewardedOption->activeSelf());
}

TEST_F(Gift, ADueGiftAtLaunchComesAfterAFewSecondsAndLaterChecksGiveItAtOnce) {
  f.g.prefs->SetString("rewarded_timetarget", "00:00:00 01/01/2000");
  MenuManager* m = f.Open();
  EXPECT_GE(m->secondsleft, 5);
  EXPECT_LE(m->secondsleft, 9);
  EXPECT_FALSE(m->rewardedAvailable);
  EXPECT_TRUE(m->countdownrunning);
  // Longer than the largest grace of 9 seconds, so the countdown has ended whichever length it
  // had.
  f.Wait(10.5);
  EXPECT_TRUE(m->rewardedAvailable);
  EXPECT_FALSE(m->countdownrunning);
  EXPECT_TRUE(m->rewardedAvailableLabel->activeSelf());
  EXPECT_FALSE(m->rewardedCountdownLabel->gameObject()->activeSelf());

  // Back from the background, or a menu start long after the launch: available at once.
  m->CheckRewardedTime(false);
  EXPECT_TRUE(m->rewardedAvailable);
  f.Wait(30);
  m = f.Open();
  EXPECT_TRUE(m->rewardedAvailable);
}

TEST_F(Gift, ATargetThatDoesNotReadCountsAsDue) {
  f.g.prefs->SetString("rewarded_timetarget", "tomorrow, maybe");
  // Lets the few seconds of grace after a launch run out before the menu first opens, so a due
  // gift is available at once.
  f.Wait(31);
  MenuManager* m = f.Open();
  EXPECT_TRUE(m->rewardedAvailable);
  EXPECT_EQ(f.g.prefs->GetString("rewarded_timetarget"), "tomorrow, maybe");  // replaced by the next grant
}

TEST_F(Gift, AnAcceptedGiftGrants2000OnceAndWaitsSixHours) {
  f.SetPlayer(1, {}, 500);
  f.g.prefs->SetString("rewarded_timetarget", "00:00:00 01/01/2000");
  f.Wait(31);
  MenuManager* m = f.Open();
  ASSERT_TRUE(m->rewardedAvailable);
  m->ShowRewardedOption();
  ASSERT_TRUE(m->RewardedOption->activeSelf());
  EXPECT_TRUE(m->rewardedWatchBtn->activeSelf());
  EXPECT_FALSE(m->rewardedOkBtn->activeSelf());

  m->PlayRewarded();
  m->PlayRewarded();  // a second press before the grant changes nothing
  // While the grant is pending neither the watch nor the close button is offered, just the loading
  // sign.
  EXPECT_FALSE(m->rewardedWatchBtn->activeSelf());
  EXPECT_FALSE(m->rewardedCloseBtn->activeSelf());
  EXPECT_TRUE(m->rewardedLoading->activeSelf());
  // Taken right before the frames that make the grant, because the six hours (21600 seconds) count
  // from the grant and not from the old target.
  double now = f.Now();
  f.Frames(2);
  EXPECT_EQ(m->current_coins, 2500);
  EXPECT_EQ(f.g.prefs->GetInt("coins"), 2500);
  EXPECT_EQ(doc::Int(f.g.ReadPlayerData(), "coins"), 2500);
  EXPECT_EQ(m->coin_text_count->text, "2,500");
  EXPECT_TRUE(m->rewardedResult->activeSelf());
  EXPECT_TRUE(m->rewardedOkBtn->activeSelf());
  EXPECT_FALSE(m->rewardedAvailable);
  EXPECT_EQ(m->rewardedCountdownLabel->text, "6:00:00");
  ASSERT_TRUE(Stored());
  EXPECT_NEAR(*Stored(), now + 21600, 1.5);
  f.Wait(1.05);
  EXPECT_EQ(m->rewardedCountdownLabel->text, "5:59:59");

  m->CloseRewardedOption();
  EXPECT_FALSE(m->RewardedOption->activeSelf());
  // The next gift is hours away, so neither the option nor a direct PlayRewarded may add coins:
  // the balance stays at 500 + 2000.
  m->ShowRewardedOption();
  m->PlayRewarded();
  f.Frames(2);
  EXPECT_EQ(m->current_coins, 2500);
}

TEST_F(Gift, TheStoredMomentIsUniversalTimeWhateverTheTimeZone) {
  // A device nine hours east of Greenwich.
  std::string before = std::getenv("TZ") ? std::getenv("TZ") : "";
  // Kept apart from the text, because an unset TZ and one set to an empty string both leave it
  // empty but are restored differently.
  bool hadTz = std::getenv("TZ") != nullptr;
  // POSIX counts the offset westwards, so -9 means nine hours ahead of universal time. tzset makes
  // the C library take up the change.
  setenv("TZ", "JST-9", 1);
  tzset();
  f.SetUtcNow(eng::WallClock::FromUtc({2026, 3, 7, 20, 0, 0}));  // 05:00 the next morning there
  f.g.prefs->SetString("rewarded_timetarget", "00:00:00 01/01/2000");
  f.Wait(31);
  MenuManager* m = f.Open();
  m->ShowRewardedOption();
  m->PlayRewarded();
  f.Frames(2);
  std::string stored = f.g.prefs->GetString("rewarded_timetarget");
  // The zone belongs to the whole process, so it is put back before the check; otherwise later
  // tests would run in it.
  if (hadTz) setenv("TZ", before.c_str(), 1);
  else unsetenv("TZ");
  tzset();
  // 20:00:00 plus the 31 seconds waited plus six hours is 02:00:31 on the 8th. Local time would
  // have given 11:00:31.
  EXPECT_EQ(stored, "02:00:31 08/03/2026");
}

}  // namespace
