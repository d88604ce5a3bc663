// What depends on the kind of board, for each kind at the levels where the rules change.
#include "game/rules/board_kind.h"

#include <gtest/gtest.h>

// The arguments are the daily, edited and community marks, in that order; with none set the board
// is a numbered one.
TEST(BoardKindRules, TheHandOffMarksNameTheKind) {
  EXPECT_EQ(KindOf(false, false, false), BoardKind::Numbered);
  EXPECT_EQ(KindOf(true, false, false), BoardKind::Daily);
  EXPECT_EQ(KindOf(false, true, false), BoardKind::Edited);
  EXPECT_EQ(KindOf(false, false, true), BoardKind::Community);
  // A record that marks two: the board that is read decides.
  EXPECT_EQ(KindOf(true, true, false), BoardKind::Edited);
  // Daily gives way to either of the other marks.
  EXPECT_EQ(KindOf(true, false, true), BoardKind::Community);
}

TEST(BoardKindRules, BannerOfferCustomizePaceAndEndButtonsByKindAndLevel) {
  using K = BoardKind;
  // Rows are filled by position, so a new column must be added at the same place in the struct and
  // in each row. Numbered levels 1 and 2 sit on either side of the tutorial, which turns off the
  // banner, the offer, customizing and the pace. Edited and community boards carry level -1.
  struct Case {
    K kind;
    int level;
    bool tutorial, banner, offer, customize, pace, shortButtons, gold;
  } cases[] = {
      {K::Numbered, 1, true, false, false, false, false, false, false},
      {K::Numbered, 2, false, true, true, true, true, false, false},
      {K::Daily, 40, false, true, true, false, true, true, true},
      {K::Edited, -1, false, true, true, false, false, true, false},
      {K::Community, -1, false, true, true, false, false, true, false},
  };
  for (auto c : cases) {
    // Adds the kind and level to a failure, since the checks below are shared by all rows.
    SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << ", level " << c.level);
    EXPECT_EQ(IsTutorialBoard(c.kind, c.level), c.tutorial);
    EXPECT_EQ(ShowsBanner(c.kind, c.level), c.banner);
    EXPECT_EQ(OffersRewardedVideo(c.kind, c.level), c.offer);
    EXPECT_EQ(AllowsCustomize(c.kind, c.level), c.customize);
    EXPECT_EQ(UpdatesPace(c.kind, c.level), c.pace);
    EXPECT_EQ(UsesShortEndButtons(c.kind), c.shortButtons);
    EXPECT_EQ(ForcesGoldTiles(c.kind), c.gold);
  }
}

TEST(BoardKindRules, LevelMilestonesCountOnNumberedLevelsOnly) {
  EXPECT_TRUE(EarnsTenthLevelBonus(BoardKind::Numbered, 30));
  EXPECT_FALSE(EarnsTenthLevelBonus(BoardKind::Numbered, 31));
  // Zero divides by ten as well, but is no level reached and must earn nothing.
  EXPECT_FALSE(EarnsTenthLevelBonus(BoardKind::Numbered, 0));
  EXPECT_FALSE(EarnsTenthLevelBonus(BoardKind::Daily, 30));
  EXPECT_TRUE(ShowsNewItemBadge(BoardKind::Numbered, 40));
  EXPECT_FALSE(ShowsNewItemBadge(BoardKind::Daily, 40));
  EXPECT_TRUE(LeavesMilestoneMessage(BoardKind::Numbered, 50));
  // 40 is enough for the new item badge but not for the message, so the two follow different
  // steps.
  EXPECT_FALSE(LeavesMilestoneMessage(BoardKind::Numbered, 40));
  EXPECT_FALSE(LeavesMilestoneMessage(BoardKind::Edited, 50));
}

TEST(BoardKindRules, InterstitialsFromTheMinimumLevelAndOnLevelsFourAndSeven) {
  // With a minimum of 10, levels 4 and 7 are let through early while 3, 5 and 9 are not, and 10
  // itself is allowed. The first pair is spelled out because it fixes the element type for the
  // braces after it.
  for (auto [level, allowed] : {std::pair{3, false}, {4, true}, {5, false}, {7, true}, {9, false}, {10, true}})
    EXPECT_EQ(LevelAllowsInterstitial(level, 10), allowed) << level;
}

TEST(BoardKindRules, WhatAVictoryRecordsAndWhereTheMenuReopens) {
  EXPECT_EQ(RecordOf(BoardKind::Numbered), VictoryRecord::LevelRatingAndProgress);
  EXPECT_EQ(RecordOf(BoardKind::Daily), VictoryRecord::DayWon);
  EXPECT_EQ(RecordOf(BoardKind::Community), VictoryRecord::CommunityRating);
  // Winning an edited board records nothing, yet it has its own place to return to; a daily win is
  // recorded but goes back to the default menu.
  EXPECT_EQ(RecordOf(BoardKind::Edited), VictoryRecord::Nothing);
  EXPECT_EQ(ReturnOf(BoardKind::Edited), MenuReturn::OwnBoards);
  EXPECT_EQ(ReturnOf(BoardKind::Community), MenuReturn::Community);
  EXPECT_EQ(ReturnOf(BoardKind::Daily), MenuReturn::Default);
}
