/*
 * Checks a frame as a whole: overlays run after the cameras in the order they were added, the
 * picture follows the engine's screen size, and a frame without cameras is black. Pixels are read
 * back from the fixture's headless painter, while a shared log of names shows the order and number
 * of overlay calls.
 */
#include "platform/draw/render_system.h"

#include <vector>

#include "draw_fixture.h"

namespace eng::testing {
namespace {

struct Recorder : OverlayDrawer {
  std::vector<std::string>* log;
  std::string name;
  Color fill;
  bool leaveClip;
  Recorder(std::vector<std::string>* l, std::string n, Color c, bool clip)
      : log(l), name(std::move(n)), fill(c), leaveClip(clip) {}
  void DrawOverlay(Engine&, Painter& painter) override {
    log->push_back(name);
    if (leaveClip) painter.PushClip({0, 0, 10, 10});  // never popped: the next drawer must not be cut
    // The square reaches past the 10 by 10 clip, so pixel (15, 15) tells whether a clip left by an
    // earlier drawer still cuts.
    painter.FillQuad({{{0, 0}, {20, 0}, {20, 20}, {0, 20}}}, fill);
  }
};

using RenderSystemFrame = DrawTest;

TEST_F(RenderSystemFrame, RegistersItselfAsTheOverlayHost) {
  EXPECT_EQ(engine.service<OverlayHost>(), render.get());
  EXPECT_EQ(engine.service<RenderSystem>(), render.get());
  // The engine outlives the render system here, so it must not keep a pointer to the destroyed
  // host.
  render.reset();
  EXPECT_EQ(engine.service<OverlayHost>(), nullptr);
}

TEST_F(RenderSystemFrame, OverlaysDrawAfterTheCamerasInTheOrderAdded) {
  FrontCamera({0, 0, -10}, 5, {0, 0, 1, 1});
  std::vector<std::string> log;
  Recorder a(&log, "a", {1, 0, 0, 1}, true), b(&log, "b", {0, 1, 0, 1}, false);
  engine.service<OverlayHost>()->AddOverlay(&a);
  engine.service<OverlayHost>()->AddOverlay(&b);
  engine.service<OverlayHost>()->AddOverlay(&a);  // once only
  engine.Frame(1.0 / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  auto f = painter->ReadFrame();
  EXPECT_EQ(At(*f, 5, 5), kGreen);
  EXPECT_EQ(At(*f, 15, 15), kGreen);  // b was not cut by a's clip
  EXPECT_EQ(At(*f, 100, 100), kBlue);
  render->RemoveOverlay(&b);
  log.clear();
  engine.Frame(1.0 / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST_F(RenderSystemFrame, HeadlessFrameFollowsTheEngineScreenSize) {
  FrontCamera({0, 0, -10}, 5, {1, 0, 0, 1});
  // The painter was made 360 wide, so column 639 exists only once the frame has been resized.
  engine.SetScreenSize(640, 360);
  auto f = Frame();
  EXPECT_EQ(f->width, 640);
  EXPECT_EQ(f->height, 360);
  EXPECT_EQ(At(*f, 639, 359), kRed);
}

TEST_F(RenderSystemFrame, NoCameraMeansABlackFrame) {
  auto f = Frame();
  EXPECT_EQ(At(*f, 10, 10), kBlack);
}

}  // namespace
}  // namespace eng::testing
