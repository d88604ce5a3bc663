/*
 * Works out scores and rewards from the arguments and the header's constants alone; nothing is
 * remembered between calls, so the caller keeps the pace and the day's tally.
 */
#include "game/rules/victory.h"

#include <algorithm>
#include <cmath>

float TargetTime(float seconds_per_tile, int tiles) { return std::floor(seconds_per_tile * tiles / 10) * 10; }

StarRating RateGame(bool hinted, bool shuffled, float timer, float target_timer) {
  return {!hinted && !shuffled, timer < target_timer};
}

int VictoryCoins(BoardKind kind, int total, bool no_ads, int dayCoins) {
  if (kind == BoardKind::Daily) return dayCoins;
  return no_ads ? 3 * total : total;
}

int RewardedBonus(BoardKind kind, int total, int dayCoins) { return 2 * (kind == BoardKind::Daily ? dayCoins : total); }

float NextSecondsPerTile(std::optional<float> stored, float timer, int total) {
  // Without tiles there is no pace to measure: the stored one comes back without slack, or 4 s if
  // none.
  if (total <= 0) return stored.value_or(4.0f);
  const float thisGame = timer / static_cast<float>(total);
  const float pace = stored ? (*stored + thisGame) / 2 : thisGame;
  // Stored 4 s and 300 s over 100 tiles: (4 + 3) / 2 = 3.5, times 1.2 gives 4.2.
  return pace * 1.2f;
}

int DayRewardAtOpen(bool wonEarlierToday, int wonToday) {
  return std::max(0, kDayReward - (wonEarlierToday ? wonToday : 0));
}

int DayRewardAfter(int reward, int cost) { return std::max(0, reward - cost); }

int DayTally(bool wonEarlierToday, int wonToday, int won) { return won + (wonEarlierToday ? wonToday : 0); }
