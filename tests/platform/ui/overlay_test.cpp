// The UI system joins the render system's overlays whichever of the two is made first, and leaves
// them when it goes.
#include <algorithm>

#include "ui_test_support.h"

namespace eng::test {
namespace {

class FakeHost : public OverlayHost {
 public:
  void AddOverlay(OverlayDrawer* d) override {
    if (std::find(drawers.begin(), drawers.end(), d) == drawers.end()) drawers.push_back(d);
  }
  void RemoveOverlay(OverlayDrawer* d) override { std::erase(drawers, d); }
  std::vector<OverlayDrawer*> drawers;
};

TEST(UiOverlay, JoinsAnExistingHostAtOnceAndALaterOneAtTheNextFrame) {
  FakeHost early, late;
  Engine engine;
  engine.Provide<OverlayHost>(&early);
  {
    UiSystem ui(engine);
    EXPECT_EQ(engine.service<UiSystem>(), &ui);
    ASSERT_EQ(early.drawers.size(), 1u);
    EXPECT_EQ(early.drawers[0], &ui);
    engine.Provide<OverlayHost>(&late);  // the window's render system replaces the headless one
    engine.Frame(1.0 / 60);
    EXPECT_EQ(late.drawers.size(), 1u);
    engine.Frame(1.0 / 60);
    EXPECT_EQ(late.drawers.size(), 1u);  // once, however many frames
  }
  EXPECT_TRUE(late.drawers.empty());
  EXPECT_EQ(engine.service<UiSystem>(), nullptr);
}

}  // namespace
}  // namespace eng::test
