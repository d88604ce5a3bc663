// The level pages: which page opens, the extension past "count", the stars, the buttons' looks, and
// turning pages by arrow, swipe and back key, at both ends.
#include <gtest/gtest.h>

#include "menu_fixture.h"
#include "platform/ui/ui_system.h"

namespace {

struct LevelGrid : ::testing::Test {
  MenuFixture f;
  MenuManager* m = nullptr;
  // Opens the menu of a returning player and goes to the level pages.
  void OpenOnLevels(int level, const nlohmann::ordered_json& extra = nlohmann::ordered_json::object()) {
    f.LaterStart();
    f.SetPlayer(level, extra);
    m = f.Open();
    m->StartButton();
    f.Settle();
    m->ClassicModeButton();
    f.Settle();
  }
  int PageStart() const { return static_cast<int>(m->start_at_level); }
};

TEST_F(LevelGrid, APlayerOnLevel41OpensOnItsPageAndJumpsBackFromThePreviousOne) {
  OpenOnLevels(41);
  EXPECT_EQ(PageStart(), 41);
  ASSERT_TRUE(f.LevelButton(41));
  EXPECT_TRUE(f.LevelButton(60));
  EXPECT_EQ(f.LevelLabel(41)->text, "41");
  EXPECT_EQ(f.LevelLabel(42), nullptr);  // locked: no label
  EXPECT_FALSE(m->ArrowEnd->activeSelf());
  EXPECT_TRUE(m->ArrowRight->activeSelf());

  m->Show_previous_levels();
  f.Settle();
  EXPECT_EQ(PageStart(), 21);
  EXPECT_TRUE(f.LevelButton(21));
  EXPECT_TRUE(m->ArrowEnd->activeSelf());

  // The current level's page comes in from the right.
  m->MoveToCurrentLevel();
  EXPECT_EQ(PageStart(), 41);
  EXPECT_EQ(m->containersArray[0]->rectTransform()->anchoredPosition.x, 320);
  f.Settle();
  EXPECT_EQ(m->containersArray[0]->rectTransform()->anchoredPosition.x, 0);
  EXPECT_TRUE(f.LevelButton(41));
  EXPECT_FALSE(m->ArrowEnd->activeSelf());
  EXPECT_EQ(f.g.e.FindAny("Level_21"), nullptr);  // the old page is gone
}

TEST_F(LevelGrid, LevelsPastTheCountRepeatTheFilesFromLevel2On) {
  OpenOnLevels(320);  // 300 − 50 < 320: one block of 1000 more
  EXPECT_EQ(m->level_count, 1300);
  EXPECT_EQ(PageStart(), 301);
  auto* b = f.LevelButton(301)->GetComponent<eng::Button>();
  b->Click();
  EXPECT_EQ(LevelSelection::level, 301);
  EXPECT_EQ(LevelSelection::game_id, MenuFixture::FileOfLevel(2));
  EXPECT_TRUE(m->loadingCanvas->activeSelf());
}

TEST_F(LevelGrid, StarsAndRatingPictures) {
  OpenOnLevels(41, {{"1", "3"}, {"2", "2"}, {"5", "1"}, {"41", "3"}});
  // Levels 1 to 40 count; the rating of 41 (not below the current level) does not.
  EXPECT_EQ(m->StarsCollectedText->text, "6 / 900");
  m->Show_previous_levels();
  f.Settle();
  m->Show_previous_levels();
  f.Settle();
  ASSERT_EQ(PageStart(), 1);
  EXPECT_EQ(f.Rating(1)->sprite, m->stars3);
  EXPECT_EQ(f.Rating(2)->sprite, m->stars2);
  ASSERT_TRUE(f.Rating(5));
  EXPECT_NE(f.Rating(5)->sprite, m->stars2);
  EXPECT_NE(f.Rating(5)->sprite, m->stars3);
  EXPECT_EQ(f.Rating(3), nullptr);  // never won
  EXPECT_EQ(f.LevelButton(1)->GetComponent<eng::Image>()->sprite, m->open_level);
}

TEST_F(LevelGrid, ANewPlayerSeesLevel1OpenAndTheRestLocked) {
  OpenOnLevels(1);
  EXPECT_EQ(f.LevelButton(1)->GetComponent<eng::Image>()->sprite, m->open_level);
  auto* locked = f.LevelButton(2);
  EXPECT_NE(locked->GetComponent<eng::Image>()->sprite, m->open_level);
  EXPECT_EQ(f.Rating(1), nullptr);
  locked->GetComponent<eng::Button>()->Click();  // does nothing
  EXPECT_FALSE(m->loadingCanvas->activeSelf());
  EXPECT_EQ(m->StarsCollectedText->text, "0 / 900");
}

TEST_F(LevelGrid, SwipesTurnPagesOnlyWhenLongAndSlowEnough) {
  OpenOnLevels(41);
  struct Case {
    float dx;
    double seconds;
    int page;
  } cases[] = {{-30, 0.3, 41}, {-60, 0.05, 41}, {-60, 0.3, 61}, {60, 0.3, 41}, {60, 0.3, 21}};
  for (auto c : cases) {
    f.Swipe(c.dx, c.seconds);
    f.Settle();
    EXPECT_EQ(PageStart(), c.page) << c.dx << " units in " << c.seconds << " s";
  }
}

TEST_F(LevelGrid, ASwipeOverALevelButtonTurnsThePageWithoutStartingTheLevel) {
  eng::UiSystem ui(f.g.e);  // the buttons take their taps
  OpenOnLevels(41);
  // From one end of level 41's button to the other (the buttons are 60 units wide): 50 units.
  auto at = [](float x, float y) { return eng::Vec2{180 + x * 1.28f, 320 + y * 1.28f}; };
  auto& in = f.g.e.input();
  in.FeedDown(0, at(-130, 165));
  f.Frames(20);
  in.FeedUp(0, at(-80, 165));
  f.Frames(1);
  f.Settle();
  EXPECT_FALSE(m->loadingCanvas->activeSelf());
  EXPECT_EQ(PageStart(), 21);
  // A plain tap at the same place starts the level now there.
  in.FeedDown(0, at(-105, 165));
  f.Frames(1);
  in.FeedUp(0, at(-105, 165));
  f.Frames(1);
  EXPECT_EQ(LevelSelection::level, 21);
  EXPECT_EQ(LevelSelection::game_id, MenuFixture::FileOfLevel(21));
}

TEST_F(LevelGrid, TheBackKeyAndTheArrowsTurnPages) {
  OpenOnLevels(41);
  m->Show_next_levels();
  f.Settle();
  EXPECT_EQ(PageStart(), 61);
  f.g.e.input().FeedBack();
  f.Frames(1);
  f.Settle();
  EXPECT_EQ(PageStart(), 41);
}

TEST_F(LevelGrid, BeforeTheFirstPageTheMenuGoesBackToTheModeChoiceKeepingPage1) {
  struct Way {
    const char* name;
    std::function<void(LevelGrid&)> act;
  } ways[] = {{"arrow", [](LevelGrid& t) { t.m->Show_previous_levels(); }},
              {"swipe", [](LevelGrid& t) { t.f.Swipe(60, 0.3); }},
              {"back key", [](LevelGrid& t) {
                 t.f.g.e.input().FeedBack();
                 t.f.Frames(1);
               }}};
  for (auto& way : ways) {
    OpenOnLevels(1);
    way.act(*this);
    f.Settle();
    EXPECT_TRUE(m->facing_mid_intro()) << way.name;
    EXPECT_FALSE(m->facing_level()) << way.name;
    EXPECT_EQ(PageStart(), 1) << way.name;
    EXPECT_EQ(m->MidIntroContainer->rectTransform()->anchoredPosition.x, 0) << way.name;
    EXPECT_EQ(m->containersArray[0]->rectTransform()->anchoredPosition.x, 320) << way.name;
    // Classic Mode brings the page that waited at the right.
    m->ClassicModeButton();
    f.Settle();
    EXPECT_TRUE(m->facing_level()) << way.name;
    EXPECT_EQ(m->containersArray[0]->rectTransform()->anchoredPosition.x, 0) << way.name;
  }
}

TEST_F(LevelGrid, OnTheLastPageALeftSwipeChangesNothingAndInputStillWorks) {
  OpenOnLevels(1250);  // level_count 1300: the page of 1281 is the last
  ASSERT_EQ(m->level_count, 1300);
  m->Show_next_levels();
  f.Settle();
  m->Show_next_levels();
  f.Settle();
  ASSERT_EQ(PageStart(), 1281);
  EXPECT_FALSE(m->ArrowRight->activeSelf());
  f.Swipe(-60, 0.3);
  f.Frames(2);
  EXPECT_EQ(PageStart(), 1281);
  EXPECT_FALSE(m->moving());
  EXPECT_TRUE(f.LevelButton(1281));
  f.Swipe(60, 0.3);
  f.Settle();
  EXPECT_EQ(PageStart(), 1261);
}

TEST_F(LevelGrid, BackToTheIntroResetsThePageToTheCurrentLevelsOne) {
  OpenOnLevels(41);
  m->Show_previous_levels();
  f.Settle();
  m->BackToIntro();
  f.Settle();
  EXPECT_TRUE(m->facing_intro());
  EXPECT_EQ(PageStart(), 41);
  EXPECT_EQ(m->MidIntroContainer->rectTransform()->anchoredPosition.x, 320);
  EXPECT_EQ(m->IntroContainer->rectTransform()->anchoredPosition.x, 0);
  // The page waiting at the right is the one the page number names.
  EXPECT_TRUE(f.LevelButton(41));
}

TEST_F(LevelGrid, TheBackgroundMovesOneStepPerPage) {
  OpenOnLevels(41);
  const float step = m->step_container;
  EXPECT_FLOAT_EQ(step, 40.0f / (300 / 20 + 1));
  f.Wait(1);  // the background arrives after the panels
  float x = m->background->transform().localPosition().x;
  // Two quick turns: the second goes on from where the first was heading.
  m->Show_next_levels();
  f.Frames(40);
  m->Show_next_levels();
  f.Settle();
  f.Wait(1);
  EXPECT_NEAR(m->background->transform().localPosition().x, x - 2 * step, 1e-4);
}

}  // namespace
