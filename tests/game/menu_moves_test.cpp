// The menu's table of moves on its own: every panel has one way back that ends on the intro, a move
// and its way back put the panels where they were, and the state follows the rising panels.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/MenuNavigation.h"

namespace {

const MenuPanel kFront[] = {MenuPanel::ModeChoice, MenuPanel::LevelPage, MenuPanel::OwnBoards,
                            MenuPanel::OwnBoardsNotice, MenuPanel::Community, MenuPanel::CommunityDownload,
                            MenuPanel::Customize, MenuPanel::Options, MenuPanel::Messages, MenuPanel::Purchase};

TEST(MenuMoves, EveryPanelButTheIntroHasOneWayBack) {
  EXPECT_EQ(BackMoveOf(MenuPanel::Intro), nullptr);
  for (MenuPanel p : kFront) {
    int backs = 0;
    for (const MenuMove& m : MenuMoves()) backs += m.back && m.from == p;
    EXPECT_EQ(backs, 1) << static_cast<int>(p);
  }
}

TEST(MenuMoves, TheBackKeyPressedOftenEnoughEndsOnTheIntro) {
  // The level page's way back turns pages; from page 1 the turn goes on to the mode choice.
  std::map<MenuPanel, MenuPanel> after = {{MenuPanel::LevelPage, MenuPanel::ModeChoice}};
  for (MenuPanel start : kFront) {
    MenuNavigation nav;
    if (IsSideways(start)) nav.Place(start);
    else if (start == MenuPanel::Purchase) nav.risen = MenuPanel::Customize;
    else nav.risen = start;
    bool popupOpen = start == MenuPanel::Purchase;
    for (int presses = 0; presses < 8 && nav.Current(popupOpen) != MenuPanel::Intro; ++presses) {
      const MenuMove* back = BackMoveOf(nav.Current(popupOpen));
      ASSERT_NE(back, nullptr);
      ASSERT_TRUE(nav.Allows(*back, popupOpen));
      if (back->from == MenuPanel::Purchase) popupOpen = false;
      if (after.count(back->from) && back->to == back->from) nav.Place(after[back->from]);
      else nav.Apply(*back);
    }
    EXPECT_EQ(nav.Current(popupOpen), MenuPanel::Intro) << static_cast<int>(start);
  }
}

TEST(MenuMoves, AMoveAndItsWayBackPutEveryPanelWhereItWas) {
  const std::set<MenuSlide> sideways = {MenuSlide::Intro,     MenuSlide::ModeChoice, MenuSlide::LevelPage,
                                        MenuSlide::OwnBoards, MenuSlide::Community,  MenuSlide::AdPanel,
                                        MenuSlide::Background};
  int pairs = 0;
  for (const MenuMove& there : MenuMoves())
    for (const MenuMove& back : MenuMoves()) {
      const bool reverse = there.from == back.to && there.to == back.from && there.from != there.to;
      if (!reverse || !IsSideways(there.from) || !IsSideways(there.to)) continue;
      ++pairs;
      std::map<MenuSlide, int> net;
      for (SlideStep s : there.Slides()) net[s.slide] += s.dir;
      for (SlideStep s : back.Slides()) net[s.slide] += s.dir;
      for (auto [slide, dir] : net) {
        if (sideways.count(slide)) {
          EXPECT_EQ(dir, 0) << there.handler << " then " << back.handler;
        }
      }
    }
  EXPECT_GE(pairs, 5);  // play, classic mode, own boards, community, their notice and download pages
}

TEST(MenuMoves, ARisenPanelComesDownOnThePanelItRoseOver) {
  for (MenuPanel under : {MenuPanel::Intro, MenuPanel::ModeChoice, MenuPanel::LevelPage}) {
    for (auto [show, hide] : {std::pair{MenuMoveId::ShowCustomize, MenuMoveId::HideCustomize},
                              {MenuMoveId::ShowOptions, MenuMoveId::HideOptions},
                              {MenuMoveId::ShowMessages, MenuMoveId::HideMessages}}) {
      MenuNavigation nav;
      nav.Place(under);
      ASSERT_TRUE(nav.Allows(MoveOf(show)));
      nav.Apply(MoveOf(show));
      EXPECT_EQ(nav.shown, under);
      EXPECT_NE(nav.risen, MenuPanel::None);
      // Nothing sideways, and no second rising panel, while one is up.
      EXPECT_FALSE(nav.Allows(MoveOf(MenuMoveId::Play)));
      EXPECT_FALSE(nav.Allows(MoveOf(MenuMoveId::ShowMessages)));
      nav.Apply(MoveOf(hide));
      EXPECT_EQ(nav.Current(), under);
    }
  }
}

TEST(MenuMoves, TheOptionsPanelStopsThePageSwipesUntilThePageIsEnteredAgain) {
  MenuNavigation nav;
  nav.Place(MenuPanel::ModeChoice);
  nav.Apply(MoveOf(MenuMoveId::ClassicMode));
  EXPECT_TRUE(nav.pageSwipes);
  nav.Apply(MoveOf(MenuMoveId::ShowCustomize));
  nav.Apply(MoveOf(MenuMoveId::HideCustomize));
  EXPECT_TRUE(nav.pageSwipes);
  nav.Apply(MoveOf(MenuMoveId::ShowOptions));
  nav.Apply(MoveOf(MenuMoveId::HideOptions));
  EXPECT_FALSE(nav.pageSwipes);
  // Still a level page: its turns and its way back go on working.
  EXPECT_TRUE(nav.Allows(MoveOf(MenuMoveId::PreviousPage)));
  nav.Apply(MoveOf(MenuMoveId::FirstPageToModeChoice));
  nav.Apply(MoveOf(MenuMoveId::ClassicMode));
  EXPECT_TRUE(nav.pageSwipes);
}

TEST(MenuMoves, NothingStartsWhileASlideRuns) {
  MenuNavigation nav;
  nav.moving = true;
  EXPECT_FALSE(nav.Allows(MoveOf(MenuMoveId::Play)));
  EXPECT_FALSE(nav.Allows(MoveOf(MenuMoveId::ShowOptions)));
}

}  // namespace
