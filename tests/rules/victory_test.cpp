// The time target, the stars, the coins of a victory, the pace and the daily board's reward, on
// plain numbers.
#include "game/rules/victory.h"

#include <gtest/gtest.h>

TEST(VictoryRules, TheTimeTargetIsWholeTensOfSeconds) {
  EXPECT_EQ(TargetTime(4, 144), 570);
  EXPECT_EQ(TargetTime(2.4f, 144), 340);
  EXPECT_EQ(TargetTime(4, 2), 0);
}

TEST(VictoryRules, StarsForTheWinACleanGameAndATimeUnderTheTarget) {
  struct Case {
    bool hinted, shuffled;
    float timer;
    int stars;
    bool clean, inTime;
  } cases[] = {
      {false, false, 400, 3, true, true},
      {true, false, 400, 2, false, true},
      {false, true, 400, 2, false, true},
      {true, false, 600, 1, false, false},
      {false, false, 600, 2, true, false},
      {false, false, 570, 2, true, false},  // at the target itself the time star is not earned
  };
  for (auto c : cases) {
    StarRating r = RateGame(c.hinted, c.shuffled, c.timer, 570);
    EXPECT_EQ(r.stars(), c.stars) << c.timer << " s, hinted " << c.hinted << ", shuffled " << c.shuffled;
    EXPECT_EQ(r.clean, c.clean);
    EXPECT_EQ(r.inTime, c.inTime) << c.timer;
  }
}

TEST(VictoryRules, CoinsPerTileTripledWithoutAdsAndTheDaysCoinsNeverTripled) {
  EXPECT_EQ(VictoryCoins(BoardKind::Numbered, 144, false, 0), 144);
  EXPECT_EQ(VictoryCoins(BoardKind::Numbered, 144, true, 0), 432);
  EXPECT_EQ(VictoryCoins(BoardKind::Community, 36, true, 0), 108);
  EXPECT_EQ(VictoryCoins(BoardKind::Daily, 144, true, 650), 650);
  EXPECT_EQ(RewardedBonus(BoardKind::Numbered, 144, 0), 288);
  EXPECT_EQ(RewardedBonus(BoardKind::Daily, 144, 650), 1300);
}

TEST(VictoryRules, ThePaceIsARunningMeanWithTwentyPercentSlack) {
  EXPECT_NEAR(NextSecondsPerTile(std::nullopt, 288, 144), 2.4f, 1e-6);
  EXPECT_NEAR(NextSecondsPerTile(2.4f, 144, 144), (2.4f + 1) / 2 * 1.2f, 1e-6);
  EXPECT_EQ(NextSecondsPerTile(3.0f, 100, 0), 3.0f);  // no tiles: the stored pace stays
}

TEST(VictoryRules, TheDaysRewardShrinksButNeverBelowZero) {
  // Won at 99.5 s with three hints: the per-second step ran at t = 0, 1, ..., 99.
  int reward = DayRewardAtOpen(false, 0);
  for (int second = 0; second < 100; ++second) reward = DayRewardAfter(reward, kDayRewardPerSecond);
  for (int hint = 0; hint < 3; ++hint) reward = DayRewardAfter(reward, kDayHintCost);
  EXPECT_EQ(reward, 650);
  EXPECT_EQ(DayRewardAfter(60, kDayReshuffleCost), 0);

  EXPECT_EQ(DayRewardAtOpen(true, 650), 350);   // a replay the same day
  EXPECT_EQ(DayRewardAtOpen(false, 650), 1000);  // another day: the tally counts no more
  EXPECT_EQ(DayRewardAtOpen(true, 1500), 0);
  EXPECT_EQ(DayTally(true, 650, 300), 950);
  EXPECT_EQ(DayTally(false, 650, 300), 300);
}
