#pragma once
// A game's time target, its star rating, the coins of a victory and of the rewarded video, the
// player's pace, and the daily board's shrinking reward.
#include <optional>

#include "game/rules/board_kind.h"

// floor(seconds_per_tile × tiles / 10) × 10: 144 tiles at 4 s a tile get 570 s.
float TargetTime(float seconds_per_tile, int tiles);

// One star for the win, one for a game without hint or reshuffle, one for a time under the target.
// The victory panel draws its middle and right stars from the same two answers.
struct StarRating {
  bool clean = false;   // no hint, no reshuffle
  bool inTime = false;  // timer < target_timer
  int stars() const { return 1 + (clean ? 1 : 0) + (inTime ? 1 : 0); }
};
StarRating RateGame(bool hinted, bool shuffled, float timer, float target_timer);

// The coins a victory credits: the day's remaining reward on the daily board, else one coin per
// tile, three with the no-ads flag. The victory panel counts the same amount.
int VictoryCoins(BoardKind kind, int total, bool no_ads, int dayCoins);
// What the rewarded video adds: twice the plain reward (the day's coins on the daily board).
int RewardedBonus(BoardKind kind, int total, int dayCoins);

// The player's new seconds per tile after a won board: the mean of the stored pace and this game's,
// or this game's alone, with 20 % slack.
float NextSecondsPerTile(std::optional<float> stored, float timer, int total);

// ---- the daily board's reward
inline constexpr int kDayReward = 1000;       // at the first game of a day
inline constexpr int kDayRewardPerSecond = 2;  // taken every second of play
inline constexpr int kDayHintCost = 50;
inline constexpr int kDayReshuffleCost = 100;
// The reward when the board opens: 1000, less what was already won on the same day (not below 0).
int DayRewardAtOpen(bool wonEarlierToday, int wonToday);
// The reward after a cost (a second, a hint, a reshuffle); never below 0.
int DayRewardAfter(int reward, int cost);
// The day's tally after a win of `won` coins: it restarts on a new day.
int DayTally(bool wonEarlierToday, int wonToday, int won);
