// The window's place between runs: stored when the game ends, opened there the next time.
#include "app/window_settings.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowSettingsTest, NothingStoredKeepsTheDefaultsAndAStoredPlaceComesBack) {
  auto prefs = store::SettingsStore::OpenInMemory();
  eng::WindowOptions o;
  o.width = 360;
  o.height = 640;
  app::ApplyStoredPlacement(*prefs, o);
  EXPECT_EQ(o.width, 360);
  EXPECT_FALSE(o.x.has_value());
  EXPECT_FALSE(o.fullscreen);

  app::StorePlacement(*prefs, {120, 40, 500, 800, true});
  eng::WindowOptions next;
  app::ApplyStoredPlacement(*prefs, next);
  EXPECT_EQ(next.x, 120);
  EXPECT_EQ(next.y, 40);
  EXPECT_EQ(next.width, 500);
  EXPECT_EQ(next.height, 800);
  EXPECT_TRUE(next.fullscreen);

  // A window never placed by the desktop keeps the last stored position.
  app::StorePlacement(*prefs, {std::nullopt, std::nullopt, 400, 700, false});
  app::ApplyStoredPlacement(*prefs, next);
  EXPECT_EQ(next.x, 120);
  EXPECT_EQ(next.width, 400);
  EXPECT_FALSE(next.fullscreen);
}

}  // namespace
