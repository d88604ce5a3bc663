#include "platform/window/frame_pacer.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(FramePacer, WaitsOutTheRestOfEachFrame) {
  FramePacer pacer(50);  // 20 ms a frame
  pacer.Reset(0);
  EXPECT_NEAR(pacer.DelayBeforeNextFrame(0.005, false), 0.015, 1e-9);
  EXPECT_NEAR(pacer.DelayBeforeNextFrame(0.021, false), 0.019, 1e-9);  // deadlines stay on the grid
  EXPECT_NEAR(pacer.DelayBeforeNextFrame(0.055, false), 0.005, 1e-9);  // a slow frame eats into the next
}

TEST(FramePacer, AFarBehindLoopStartsAfreshInsteadOfRushing) {
  FramePacer pacer(50);
  pacer.Reset(0);
  EXPECT_EQ(pacer.DelayBeforeNextFrame(1.0, false), 0);  // a second late
  EXPECT_NEAR(pacer.DelayBeforeNextFrame(1.001, false), 0.019, 1e-9);
}

TEST(FramePacer, WithVsyncItLeavesSlackForThePresent) {
  FramePacer pacer(50);
  pacer.Reset(0);
  EXPECT_NEAR(pacer.DelayBeforeNextFrame(0.005, true), 0.015 - FramePacer::kVsyncSlack, 1e-9);
  EXPECT_EQ(pacer.DelayBeforeNextFrame(0.038, true), 0);
}

}  // namespace
}  // namespace eng
