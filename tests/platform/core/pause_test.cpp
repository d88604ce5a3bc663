// Pausing the game: systems and drawing go on, the game's objects, routines, time and scene loads
// stand still, and behaviours hear the pause begin and end once for any number of reasons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"

using namespace eng;

namespace {

struct Game : Behaviour {
  // The scene sets this right after adding the behaviour. It must be set before the first pause,
  // because OnApplicationPause uses it unchecked.
  std::vector<std::string>* log = nullptr;
  int updates = 0, fixed = 0, routineSteps = 0;
  void Update() override { ++updates; }
  void FixedUpdate() override { ++fixed; }
  void OnApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
  Routine Tick() {
    for (;;) {
      co_await WaitSeconds(0.1);
      ++routineSteps;
    }
  }
};

// A system and not a behaviour, so it keeps being called during a pause and can count the frames
// that the game misses.
struct FrameCount : EngineSystem {
  int frames = 0, draws = 0;
  std::vector<bool> changes;
  void OnFrameStart(Engine&) override { ++frames; }
  void OnDraw(Engine&) override { ++draws; }
  void OnPauseChanged(Engine&, bool paused) override { changes.push_back(paused); }
};

struct PauseTest : ::testing::Test {
  Engine e;
  FrameCount system;
  std::vector<std::string> log;
  Game* game = nullptr;
  PauseTest() {
    e.AddSystem(&system);
    e.RegisterScene("first", [this](Engine& en) {
      game = en.CreateObject("game")->AddComponent<Game>();
      game->log = &log;
    });
    e.RegisterScene("second", [](Engine&) {});
    e.LoadSceneNow("first");
    game->StartCoroutine(game->Tick());
    // Leaves the routine halfway through its first wait of 0.1 s, where each test takes over.
    e.Frame(0.05);
  }
  // The engine holds a plain pointer to the system, and members are destroyed in reverse order,
  // the system before the engine. It must be taken out while both still exist.
  ~PauseTest() override { e.RemoveSystem(&system); }
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest count, so a product just under a whole number does not lose
    // a frame. Run(0.25) makes 25 frames.
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) e.Frame(0.01);
  }
};

TEST_F(PauseTest, WhilePausedTheGameStandsStillButTheSystemsRun) {
  e.SetPaused(PauseReason::FullScreenCover, true);
  const int updates = game->updates, fixed = game->fixed, steps = game->routineSteps;
  const double gameTime = e.time().time(), launched = e.time().sinceLaunch();
  const int frames = system.frames, draws = system.draws;
  // Asked for during the pause, so the request must be kept and carried out only after the resume.
  e.LoadScene("second");
  Run(1);
  EXPECT_EQ(game->updates, updates);
  EXPECT_EQ(game->fixed, fixed);
  EXPECT_EQ(game->routineSteps, steps);
  // Compared exactly, since game time must not advance at all, not even by a rounding error.
  EXPECT_EQ(e.time().time(), gameTime);
  EXPECT_NEAR(e.time().sinceLaunch(), launched + 1, 1e-6);  // real time goes on
  EXPECT_EQ(system.frames, frames + 100);
  EXPECT_EQ(system.draws, draws + 100);
  EXPECT_EQ(e.activeScene(), "first");  // the load waits
  e.SetPaused(PauseReason::FullScreenCover, false);
  Run(0.25);
  EXPECT_EQ(e.activeScene(), "second");
}

TEST_F(PauseTest, RoutinesGoOnWhereTheyStoodAfterAPause) {
  Run(0.05);  // 0.1 s into the routine's first wait
  ASSERT_EQ(game->routineSteps, 1);
  e.SetPaused(PauseReason::WindowFocus, true);
  // Far longer than the wait of 0.1 s: if the routine followed real time, its next step would come
  // at once after the resume.
  Run(5);
  e.SetPaused(PauseReason::WindowFocus, false);
  // The wait has just begun anew, so 0.09 s stops short of its end, and the 0.02 s below takes it
  // past.
  Run(0.09);
  EXPECT_EQ(game->routineSteps, 1);
  Run(0.02);
  EXPECT_EQ(game->routineSteps, 2);
}

TEST_F(PauseTest, ThePauseBeginsWithTheFirstReasonAndEndsWithTheLast) {
  e.SetPaused(PauseReason::WindowFocus, true);
  e.SetPaused(PauseReason::FullScreenCover, true);
  // A reason is either set or not and is not counted, so the single release below clears it
  // although it was set twice.
  e.SetPaused(PauseReason::WindowFocus, true);
  e.SetPaused(PauseReason::WindowFocus, false);
  EXPECT_TRUE(e.paused());
  EXPECT_EQ(log, (std::vector<std::string>{"pause"}));
  e.SetPaused(PauseReason::FullScreenCover, false);
  EXPECT_FALSE(e.paused());
  EXPECT_EQ(log, (std::vector<std::string>{"pause", "resume"}));
  // The systems hear the same single start and end as the behaviours.
  EXPECT_EQ(system.changes, (std::vector<bool>{true, false}));
}

}  // namespace
