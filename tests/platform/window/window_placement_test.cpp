// A saved window place made fit for the displays of today.
#include "platform/window/window_placement.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(WindowPlacementTest, ASavedPlaceIsKeptWhereADisplayShowsItAndCentredWhereNoneDoes) {
  // The second display starts at x 1920, so a window at 2000 lies only on that one.
  const std::vector<Rect> one{{0, 0, 1920, 1080}};
  const std::vector<Rect> two{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  struct Case {
    const char* what;
    WindowPlacement saved;
    std::vector<Rect> displays;
    // An empty position means centred. At -290 a 360 wide window still shows 70 pixels and stays,
    // at -330 only 30, so it loses its place but keeps its size. Sizes are held between 64 and the
    // display: 10 becomes 64 and 5000 becomes 1080.
    WindowPlacement fitted;
  } cases[] = {
      {"on the screen", {100, 80, 360, 640, false}, one, {100, 80, 360, 640, false}},
      {"on the second screen", {2000, 100, 360, 640, true}, two, {2000, 100, 360, 640, true}},
      {"the second screen unplugged", {2000, 100, 360, 640, false}, one, {std::nullopt, std::nullopt, 360, 640, false}},
      {"mostly off the left edge", {-290, 10, 360, 640, false}, one, {-290, 10, 360, 640, false}},
      {"all but a sliver off", {-330, 10, 360, 640, false}, one, {std::nullopt, std::nullopt, 360, 640, false}},
      {"too small and too large", {0, 0, 10, 5000, false}, one, {0, 0, 64, 1080, false}},
      {"never placed", {std::nullopt, std::nullopt, 1024, 576, false}, one, {std::nullopt, std::nullopt, 1024, 576, false}},
      {"no displays known", {10, 10, 0, 0, false}, {}, {std::nullopt, std::nullopt, 64, 64, false}},
  };
  // A failing row is named and the remaining rows still run.
  for (const Case& c : cases) EXPECT_EQ(FitToDisplays(c.saved, c.displays), c.fitted) << c.what;
}

}  // namespace
}  // namespace eng
