// Step routines: the frame order they resume in, stopping by name, and dying with their owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"

using namespace eng;

namespace {

struct Log {
  std::vector<std::string> lines;
  void add(std::string s) { lines.push_back(std::move(s)); }
};

// The test must set log before the first Frame, since both callbacks use the pointer as it is.
struct Recorder : Behaviour {
  Log* log = nullptr;
  void FixedUpdate() override { log->add("FixedUpdate"); }
  void Update() override { log->add("Update"); }
};

// The tag is taken by value so that it lives in the coroutine frame; a reference to the caller's
// temporary would dangle once the body suspends. A kind outside 0 to 3 waits for nothing and logs
// both lines at once.
Routine WaitOne(Log* log, std::string tag, int kind) {
  log->add(tag + ":start");
  switch (kind) {
    case 0: co_await NextFrame(); break;
    case 1: co_await NextFixedStep(); break;
    case 2: co_await EndOfFrame(); break;
    case 3: co_await WaitSeconds(0.05); break;
  }
  log->add(tag + ":resumed");
}

TEST(Routine, ResumesInTheFrameOrder) {
  Engine e;
  Log log;
  auto* o = e.CreateObject("o");
  auto* r = o->AddComponent<Recorder>();
  r->log = &log;
  e.Frame(0.01);  // Start runs; no fixed step yet (0.01 < 0.02)
  log.lines.clear();
  r->StartCoroutine(WaitOne(&log, "frame", 0));
  r->StartCoroutine(WaitOne(&log, "fixed", 1));
  r->StartCoroutine(WaitOne(&log, "eof", 2));
  EXPECT_EQ(log.lines, (std::vector<std::string>{"frame:start", "fixed:start", "eof:start"}));
  log.lines.clear();
  // The 0.01 s left from the first frame plus 0.02 makes 0.03, enough for one step of 0.02 but not
  // two.
  e.Frame(0.02);  // one fixed step this frame
  // The routines were started as frame, fixed, eof but resume as fixed, frame, eof: the phase
  // awaited decides, and NextFrame comes after Update.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"FixedUpdate", "fixed:resumed", "Update", "frame:resumed",
                                                 "eof:resumed"}));
}

// A pass over the end-of-frame waiters must not pick up waits added during that same pass, or both
// lines would appear after one Frame.
TEST(Routine, EndOfFrameAwaitedDuringEndOfFrameWaitsForTheNextFrame) {
  Engine e;
  Log log;
  auto* b = e.CreateObject("o")->AddComponent<Behaviour>();
  // The log comes in as a parameter because parameters are copied into the coroutine frame, while
  // captures stay in the lambda object and are gone if it dies first.
  auto chain = [](Log* log) -> Routine {
    co_await EndOfFrame();
    log->add("first");
    co_await EndOfFrame();
    log->add("second");
  };
  b->StartCoroutine(chain(&log));
  e.Frame(0.016);
  EXPECT_EQ(log.lines, std::vector<std::string>{"first"});
  e.Frame(0.016);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"first", "second"}));
}

TEST(Routine, WaitSecondsCountsGameTimeAndNeverResumesInTheSameFrame) {
  Engine e;
  auto* b = e.CreateObject("o")->AddComponent<Behaviour>();
  int stage = 0;
  auto r = [](int* stage) -> Routine {
    co_await WaitSeconds(0);
    *stage = 1;
    co_await WaitSeconds(0.1);
    *stage = 2;
  };
  b->StartCoroutine(r(&stage));
  EXPECT_EQ(stage, 0);
  e.Frame(0.016);
  EXPECT_EQ(stage, 1);
  for (int i = 0; i < 5; ++i) e.Frame(0.016);  // 0.08 s later: not yet
  EXPECT_EQ(stage, 1);
  // Six frames make 0.096 s, still short of 0.1; the seventh reaches 0.112, so only the state
  // after both is checked.
  e.Frame(0.016);
  e.Frame(0.016);
  EXPECT_EQ(stage, 2);
}

TEST(Routine, FixedStepRoutinesAdvanceOncePerPhysicsStep) {
  Engine e;
  auto* b = e.CreateObject("o")->AddComponent<Behaviour>();
  int steps = 0;
  auto r = [](int* steps) -> Routine {
    for (;;) {
      ++*steps;
      co_await NextFixedStep();
    }
  };
  b->StartCoroutine(r(&steps));
  EXPECT_EQ(steps, 1);
  e.Frame(0.1);  // five fixed steps
  EXPECT_EQ(steps, 6);
  // Half a step is kept, not dropped: this 0.01 s runs no step, and the next 0.01 completes one.
  e.Frame(0.01);
  EXPECT_EQ(steps, 6);
  e.Frame(0.01);
  EXPECT_EQ(steps, 7);
}

TEST(Routine, StopByNameStopsOnlyThatOneAndSeveralRunSideBySide) {
  Engine e;
  auto* b = e.CreateObject("o")->AddComponent<Behaviour>();
  int a = 0, c = 0;
  auto counter = [](int* n) -> Routine {
    for (;;) {
      ++*n;
      co_await NextFrame();
    }
  };
  b->StartCoroutine(counter(&a), "A");
  b->StartCoroutine(counter(&c), "C");
  e.Frame(0.016);
  EXPECT_TRUE(b->IsCoroutineRunning("A"));
  b->StopCoroutine("A");
  EXPECT_FALSE(b->IsCoroutineRunning("A"));
  e.Frame(0.016);
  e.Frame(0.016);
  // The start and one frame bring a to 2 before the stop; c also gets the two later frames, 1 + 3
  // = 4.
  EXPECT_EQ(a, 2);
  EXPECT_EQ(c, 4);
}

// Placed in a coroutine body, it makes the flag follow the life of the coroutine frame. The flag
// must outlive the guard, whose destructor writes through the pointer.
struct Guard {
  bool* alive;
  explicit Guard(bool* a) : alive(a) { *alive = true; }
  ~Guard() { *alive = false; }
};

TEST(Routine, DiesWithItsOwnerInTheMiddleOfAWaitAndNeverResumes) {
  Engine e;
  auto* o = e.CreateObject("o");
  auto* b = o->AddComponent<Behaviour>();
  bool alive = false, resumed = false;
  auto r = [](bool* alive, bool* resumed) -> Routine {
    Guard g(alive);
    co_await WaitSeconds(1);
    *resumed = true;
  };
  b->StartCoroutine(r(&alive, &resumed));
  EXPECT_TRUE(alive);
  e.Frame(0.016);
  e.Destroy(o);
  EXPECT_FALSE(alive);  // the frame is gone at once, its locals destroyed
  for (int i = 0; i < 100; ++i) e.Frame(0.016);
  EXPECT_FALSE(resumed);
  EXPECT_EQ(e.liveRoutines(), 0u);
}

TEST(Routine, NeverOutlivesItsScene) {
  Engine e;
  bool resumed = false;
  auto r = [](bool* resumed) -> Routine {
    co_await WaitSeconds(0.5);
    *resumed = true;
  };
  e.RegisterScene("one", [&](Engine& en) { en.CreateObject("x")->AddComponent<Behaviour>()->StartCoroutine(r(&resumed)); });
  e.RegisterScene("two", [](Engine& en) { en.CreateObject("y"); });
  e.LoadSceneNow("one");
  e.LoadScene("two");
  e.Frame(0.016);
  for (int i = 0; i < 60; ++i) e.Frame(0.016);
  EXPECT_EQ(e.activeScene(), "two");
  EXPECT_FALSE(resumed);
}

TEST(Routine, AwaitingAnotherRoutineRunsItToItsEndFirst) {
  Engine e;
  Log log;
  auto* b = e.CreateObject("o")->AddComponent<Behaviour>();
  auto child = [](Log* log) -> Routine {
    log->add("child:start");
    co_await NextFrame();
    log->add("child:end");
  };
  auto parent = [child](Log* log) -> Routine {
    log->add("parent:start");
    co_await child(log);
    log->add("parent:end");
  };
  b->StartCoroutine(parent(&log), "parent");
  e.Frame(0.016);
  // One Frame is enough for the last two lines: when the child ends, the parent goes on in the
  // same frame.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"parent:start", "child:start", "child:end", "parent:end"}));
}

TEST(Routine, StoppingItselfEndsAfterItsNextWait) {
  Engine e;
  auto* b = e.CreateObject("o")->AddComponent<Behaviour>();
  int n = 0;
  auto r = [](Behaviour* b, int* n) -> Routine {
    for (;;) {
      ++*n;
      // A coroutine may be destroyed only while suspended, so a stop asked for from its own body
      // lets it run on to the co_await. n is 1 at the start, 2 after the first frame, and stays 2.
      if (*n == 2) b->StopCoroutine("self");
      co_await NextFrame();
    }
  };
  b->StartCoroutine(r(b, &n), "self");
  for (int i = 0; i < 5; ++i) e.Frame(0.016);
  EXPECT_EQ(n, 2);
}

TEST(Routine, WaitForAnOperationResumesWhenItIsDone) {
  // WaitFor is given a shared pointer to a type with done(). The flag is set between frames, and
  // the next Frame resumes the routine.
  struct Op {
    bool finished = false;
    bool done() const { return finished; }
  };
  Engine e;
  auto* b = e.CreateObject("o")->AddComponent<Behaviour>();
  auto op = std::make_shared<Op>();
  bool got = false;
  auto r = [](std::shared_ptr<Op> op, bool* got) -> Routine {
    co_await WaitFor(op);
    *got = true;
  };
  b->StartCoroutine(r(op, &got));
  e.Frame(0.016);
  EXPECT_FALSE(got);
  op->finished = true;
  e.Frame(0.016);
  EXPECT_TRUE(got);
}

}  // namespace
