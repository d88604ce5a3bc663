#pragma once
// What kind of board the game screen plays, set once when the screen opens, and the small rules
// that depend on it: banner, interstitial, rewarded offer, customize button, the screen's caption
// and end buttons, and what a victory records.
enum class BoardKind { Numbered, Daily, Edited, Community };

// The hand-off record marks at most one of the three; none marked is a numbered level. Should a
// record ever mark two, the board that is read wins: an edited board, then a community board.
BoardKind KindOf(bool game_of_the_day, bool is_mymahjong, bool is_commahjong);
const char* BoardKindName(BoardKind kind);  // "Numbered", "Daily", "Edited", "Community"

// Numbered level 1 is the tutorial board: a fixed deal and its hints.
bool IsTutorialBoard(BoardKind kind, int level);
// A banner is asked for on every board but the tutorial (the hint button moves up for it).
bool ShowsBanner(BoardKind kind, int level);
// Interstitials from this level on, and on levels 4 and 7 before it (the caller checks the
// no-ads flag and the ads facade).
bool LevelAllowsInterstitial(int level, int minimum_level_for_ad);
// The victory panel's rewarded-video offer: not on the tutorial board.
bool OffersRewardedVideo(BoardKind kind, int level);
// The customize button: numbered levels above 1.
bool AllowsCustomize(BoardKind kind, int level);
// A won board updates the player's pace: numbered levels above 1 and the daily board.
bool UpdatesPace(BoardKind kind, int level);
// The short end buttons (no next level): the daily, edited and community boards.
bool UsesShortEndButtons(BoardKind kind);
// The daily board always shows the gold tiles.
bool ForcesGoldTiles(BoardKind kind);
// The every-10-levels bonus of 1000 coins: numbered levels that are a multiple of 10.
bool EarnsTenthLevelBonus(BoardKind kind, int level);
// Levels whose start shows the new-item badge on the customize button.
bool ShowsNewItemBadge(BoardKind kind, int level);
// Levels whose first win leaves a congratulation in the support thread.
bool LeavesMilestoneMessage(BoardKind kind, int level);

// What a victory records besides the balance.
enum class VictoryRecord {
  LevelRatingAndProgress,  // the level's best rating and the unlocked level
  DayWon,                  // the day the daily board was won
  CommunityRating,         // the board's best rating under its server identifier
  Nothing,                 // the player's own boards record no result
};
VictoryRecord RecordOf(BoardKind kind);

// The menu panel a game sends the menu back to.
enum class MenuReturn { Default, OwnBoards, Community };
MenuReturn ReturnOf(BoardKind kind);
