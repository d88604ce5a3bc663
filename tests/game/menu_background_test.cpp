// The menu's background keeps in step with the panel and the page shown, however the player gets
// there, and always covers the screen.
#include <gtest/gtest.h>

#include "menu_fixture.h"

namespace {

struct Background : ::testing::Test {
  MenuFixture f{true, 500};  // 25 pages
  MenuManager* m = nullptr;

  void Open(int level) {
    f.LaterStart();
    f.SetPlayer(level);
    m = f.Open();
    Arrive();
  }
  // The panels' slides, then the background's slower one.
  void Arrive() {
    f.Settle();
    f.Wait(2);
  }
  float X() const { return m->background->transform().localPosition().x; }
  // The picture is drawn with a copy on either side: 3 widths around its place.
  bool CoversTheScreen() const {
    const float visible = 2 * m->mainCamera->orthographicSize * m->mainCamera->aspect();
    const float reach = 1.5f * m->width_background;
    return X() - reach <= -visible / 2 && X() + reach >= visible / 2;
  }
  void Do(void (MenuManager::*handler)(), int times = 1) {
    for (int i = 0; i < times; ++i) {
      (m->*handler)();
      Arrive();
      ASSERT_TRUE(CoversTheScreen()) << "the background at " << X() << " leaves the screen bare";
    }
  }
};

// Play, Classic Mode, every page, back to the intro, and the whole way again.
TEST_F(Background, ThroughEveryPageTwiceItCoversTheScreenAndComesBackWithTheIntro) {
  Open(1);
  const float intro = X();
  for (int round = 0; round < 2; ++round) {
    Do(&MenuManager::StartButton);
    Do(&MenuManager::ClassicModeButton);
    Do(&MenuManager::Show_next_levels, 24);
    EXPECT_EQ(static_cast<int>(m->start_at_level), 481);
    Do(&MenuManager::BackToIntro);
    EXPECT_NEAR(X(), intro, 1e-3) << "round " << round;
  }
}

// A jump from the first page to the current level's page far on takes the background as far.
TEST_F(Background, AJumpToTheCurrentLevelsPageTakesItAllTheWay) {
  Open(260);
  Do(&MenuManager::StartButton);
  Do(&MenuManager::ClassicModeButton);
  const float onThePage = X();
  Do(&MenuManager::Show_previous_levels, 12);
  EXPECT_EQ(static_cast<int>(m->start_at_level), 1);
  Do(&MenuManager::MoveToCurrentLevel);
  EXPECT_EQ(static_cast<int>(m->start_at_level), 241);
  EXPECT_NEAR(X(), onThePage, 1e-3);
}

// Back from an edited board the menu opens on the own boards: the background stands where it
// stands when the player comes there by the mode choice.
TEST_F(Background, OpeningOnTheOwnBoardsPutsItWhereTheWayThereDoes) {
  Open(41);
  Do(&MenuManager::StartButton);
  Do(&MenuManager::EditorMode);
  const float byTheModeChoice = X();
  LevelSelection::center_menu_on_editor = true;
  m = f.Open();
  EXPECT_NEAR(X(), byTheModeChoice, 1e-3);
  // The way back leads to the intro's own place.
  Do(&MenuManager::CloseEditorMode);
  Do(&MenuManager::Show_previous_levels);
  const float backOnTheIntro = X();
  m = f.Open();
  EXPECT_NEAR(X(), backOnTheIntro, 1e-3);
}

}  // namespace
