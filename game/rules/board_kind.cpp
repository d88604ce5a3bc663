/*
 * Answers the game screen's questions about a board from its kind and, for some rules, its level.
 * KindOf turns the three flags into one kind, and the other functions take that kind as their
 * input. No state is kept, so the same arguments give the same answer.
 */
#include "game/rules/board_kind.h"

#include <algorithm>
#include <iterator>

namespace {
template <size_t N>
bool OneOf(int level, const int (&levels)[N]) {
  return std::find(std::begin(levels), std::end(levels), level) != std::end(levels);
}
}  // namespace

// The order of the tests is the precedence: with both game_of_the_day and is_mymahjong set, the
// result is Edited.
BoardKind KindOf(bool game_of_the_day, bool is_mymahjong, bool is_commahjong) {
  if (is_mymahjong) return BoardKind::Edited;
  if (is_commahjong) return BoardKind::Community;
  if (game_of_the_day) return BoardKind::Daily;
  return BoardKind::Numbered;
}

const char* BoardKindName(BoardKind kind) {
  switch (kind) {
    case BoardKind::Numbered: return "Numbered";
    case BoardKind::Daily: return "Daily";
    case BoardKind::Edited: return "Edited";
    // The last kind leaves the switch for the final return, so a value outside the enum also gets
    // a name.
    case BoardKind::Community: break;
  }
  return "Community";
}

// The kind matters as much as the number: a daily or community board with level 1 is not the
// tutorial.
bool IsTutorialBoard(BoardKind kind, int level) { return kind == BoardKind::Numbered && level == 1; }

bool ShowsBanner(BoardKind kind, int level) { return kind != BoardKind::Numbered || level > 1; }

// With a minimum of 10, levels 4, 7, 10 and 11 pass, while 5 and 9 do not.
bool LevelAllowsInterstitial(int level, int minimum_level_for_ad) {
  return level >= minimum_level_for_ad || level == 7 || level == 4;
}

bool OffersRewardedVideo(BoardKind kind, int level) { return kind != BoardKind::Numbered || level > 1; }

bool AllowsCustomize(BoardKind kind, int level) { return kind == BoardKind::Numbered && level > 1; }

// The parentheses make the level bound cover both kinds, so a daily board passed with level 1
// gives false.
bool UpdatesPace(BoardKind kind, int level) {
  return (kind == BoardKind::Numbered || kind == BoardKind::Daily) && level > 1;
}

bool UsesShortEndButtons(BoardKind kind) { return kind != BoardKind::Numbered; }

bool ForcesGoldTiles(BoardKind kind) { return kind == BoardKind::Daily; }

// The level > 0 test is needed because 0 % 10 is also 0.
bool EarnsTenthLevelBonus(BoardKind kind, int level) {
  return kind == BoardKind::Numbered && level > 0 && level % 10 == 0;
}

bool ShowsNewItemBadge(BoardKind kind, int level) {
  static const int kLevels[] = {9, 40, 90, 230, 290, 310, 340, 380, 420};
  return kind == BoardKind::Numbered && OneOf(level, kLevels);
}

// These levels are multiples of 10 too, so a numbered level 50 passes both this rule and
// EarnsTenthLevelBonus.
bool LeavesMilestoneMessage(BoardKind kind, int level) {
  static const int kLevels[] = {10, 50, 100, 200, 300, 400, 500};
  return kind == BoardKind::Numbered && OneOf(level, kLevels);
}

VictoryRecord RecordOf(BoardKind kind) {
  switch (kind) {
    case BoardKind::Numbered: return VictoryRecord::LevelRatingAndProgress;
    case BoardKind::Daily: return VictoryRecord::DayWon;
    case BoardKind::Community: return VictoryRecord::CommunityRating;
    case BoardKind::Edited: break;
  }
  return VictoryRecord::Nothing;
}

MenuReturn ReturnOf(BoardKind kind) {
  if (kind == BoardKind::Edited) return MenuReturn::OwnBoards;
  if (kind == BoardKind::Community) return MenuReturn::Community;
  return MenuReturn::Default;
}
