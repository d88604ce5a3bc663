// The board of the day: drawn from the local date, blocked for the rest of a day once won.
#include <gtest/gtest.h>

#include <set>

#include "game/TodayText.h"
#include "menu_fixture.h"

namespace {

TEST(DailyLevel, OneLevelPerDateSpreadOverAllButTheFirstAndLastLevel) {
  eng::CivilTime day{2026, 3, 7};
  EXPECT_EQ(MenuManager::DailyLevel(day, 300), MenuManager::DailyLevel(day, 300));
  std::set<int> seen;
  double t = eng::WallClock::FromUtc({2026, 1, 1, 12, 0, 0});
  for (int d = 0; d < 400; ++d, t += 86400) {
    int L = MenuManager::DailyLevel(eng::WallClock::ToUtc(t), 300);
    ASSERT_GE(L, 2);
    ASSERT_LE(L, 299);
    seen.insert(L);
  }
  // 400 draws over 298 levels: a fair draw hits most of them.
  EXPECT_GT(seen.size(), 200u);
  EXPECT_EQ(MenuManager::DailyLevel(day, 3), 2);  // one level to choose from
  EXPECT_EQ(MenuManager::DailyLevel(day, 2), 0);  // none
}

struct Daily : ::testing::Test {
  MenuFixture f;
  void SetUp() override { f.LaterStart(); }
  // Presses the button; true when it handed a board to the game screen.
  bool Press(MenuManager* m) {
    LevelSelection::game_of_the_day = false;
    m->Mahjong_of_the_day();
    return f.g.e.pendingScene() == "base" && LevelSelection::game_of_the_day;
  }
};

TEST_F(Daily, EveryPressOfADayHandsTheSameBoard) {
  f.SetLocalNow(2026, 3, 7, 9, 0);
  MenuManager* m = f.Open();
  ASSERT_TRUE(Press(m));
  int level = LevelSelection::level, file = LevelSelection::game_id;
  EXPECT_EQ(file, MenuFixture::FileOfLevel(level));
  EXPECT_FALSE(LevelSelection::is_mymahjong);
  EXPECT_FALSE(LevelSelection::is_commahjong);
  EXPECT_EQ(f.g.prefs->GetInt("gameoftheday_level"), level);
  EXPECT_EQ(f.g.prefs->GetInt("gameoftheday_id"), file);
  f.SetLocalNow(2026, 3, 7, 21, 30);
  m = f.Open();
  ASSERT_TRUE(Press(m));
  EXPECT_EQ(LevelSelection::level, level);
}

TEST_F(Daily, AWinAt2359BlocksThatDayOnlyAndTheComparisonIsExact) {
  f.SetLocalNow(2026, 3, 7, 23, 59);
  f.g.prefs->SetString("gameoftheday", "7-3");  // what the game screen's save step writes on a win
  MenuManager* m = f.Open();
  EXPECT_EQ(m->today, "7-3");
  EXPECT_EQ(m->gameofthedayImage->sprite, m->check);
  EXPECT_FALSE(Press(m));

  f.SetLocalNow(2026, 3, 8, 0, 1);
  m = f.Open();
  EXPECT_EQ(m->today, "8-3");
  EXPECT_EQ(m->gameofthedayImage->sprite, m->coins_sprite);
  EXPECT_TRUE(Press(m));

  // Another month with the same day, or the same date written with leading zeros, does not block.
  f.SetLocalNow(2026, 3, 7, 12, 0);
  for (const char* stored : {"7-2", "07-03"}) {
    f.g.prefs->SetString("gameoftheday", stored);
    m = f.Open();
    EXPECT_EQ(m->gameofthedayImage->sprite, m->coins_sprite) << stored;
    EXPECT_TRUE(Press(m)) << stored;
  }
}

}  // namespace
