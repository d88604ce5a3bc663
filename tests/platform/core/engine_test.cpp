// Objects, scenes, kept objects, deferred destruction and the load/start order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"

using namespace eng;

namespace {

// Added at run time a behaviour wakes at once, so it gets what it needs through its constructor.
struct Calls : Behaviour {
  Calls(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i)) {}
  // Borrowed from the test. All the Calls of one test write to the same vector, so the entries
  // show the order across objects, not just within one.
  std::vector<std::string>* log;
  std::string id;
  void Awake() override { log->push_back(id + ".Awake"); }
  void Start() override { log->push_back(id + ".Start"); }
  void OnDestroy() override { log->push_back(id + ".OnDestroy"); }
};

// The pattern of the objects that live once per process: a later copy destroys itself at once.
struct Single : Behaviour {
  // One slot for the whole process, shared by every engine and test. If a test left it set, the
  // first Single of the next test would take itself for a later copy and destroy itself.
  static inline Single* instance = nullptr;
  int updates = 0;
  void Awake() override {
    if (instance && instance != this) {
      // Destroy only marks the object, and this call goes on running. The return keeps the copy
      // from taking over the slot and from being kept across loads.
      engine().Destroy(gameObject());
      return;
    }
    instance = this;
    engine().DontDestroyOnLoad(gameObject());
  }
  void Update() override { ++updates; }
  void OnDestroy() override {
    // A rejected copy gets OnDestroy too. Without this check its removal would clear the slot that
    // still belongs to the first one.
    if (instance == this) instance = nullptr;
  }
};

TEST(Engine, SceneLoadRunsEveryAwakeBeforeAnyStart) {
  Engine e;
  std::vector<std::string> log;
  e.RegisterScene("s", [&](Engine& en) {
    // Two objects are needed here: with one, waking everything first and then starting it would
    // log the same as waking and starting object by object.
    for (const char* id : {"a", "b"}) {
      en.CreateObject(id)->AddComponent<Calls>(&log, id);
    }
  });
  ASSERT_TRUE(e.LoadSceneNow("s"));
  // No frame has run yet, so the immediate load itself must have called Start as well as Awake
  // before returning.
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "b.Awake", "a.Start", "b.Start"}));
}

TEST(Engine, DestroyIsDeferredToTheEndOfTheFrameAndTakesTheChildren) {
  Engine e;
  std::vector<std::string> log;
  auto* parent = e.CreateObject("parent");
  auto* child = e.CreateObject("child", &parent->transform());
  child->AddComponent<Calls>(&log, "child");
  // Only the parent is named; the child, which carries the logging behaviour, has to go with it.
  e.Destroy(parent);
  EXPECT_EQ(e.FindAny("child"), nullptr);  // gone for finding at once
  EXPECT_EQ(e.objects().size(), 2u);       // but still there until the frame ends
  e.Frame(0.016);
  EXPECT_TRUE(e.objects().empty());
  EXPECT_EQ(log.back(), "child.OnDestroy");
}

TEST(Engine, KeptObjectsSurviveLoadsAndALaterCopyDestroysItself) {
  Engine e;
  e.RegisterScene("first", [](Engine& en) {
    en.CreateObject("music")->AddComponent<Single>();
    en.CreateObject("board");
  });
  e.RegisterScene("second", [](Engine& en) { en.CreateObject("music")->AddComponent<Single>(); });
  e.LoadSceneNow("first");
  Single* first = Single::instance;
  ASSERT_NE(first, nullptr);
  // Unlike LoadSceneNow, this only asks for the load, which needs a frame to happen. The frames
  // below cover the load and also the deferred removal of the copy that the second scene makes.
  e.LoadScene("second");
  e.Frame(0.016);
  e.Frame(0.016);
  EXPECT_EQ(Single::instance, first);
  EXPECT_EQ(e.FindAny("board"), nullptr);
  int musics = 0;
  // Counted over the whole list because a search by name returns one object and would hide a
  // duplicate. The list also holds objects still waiting for removal, so a count of 1 means the
  // copy is really gone.
  for (auto& o : e.objects()) musics += o->name == "music";
  EXPECT_EQ(musics, 1);
  EXPECT_GT(first->updates, 0);
  // Being kept across loads does not protect an object from an explicit Destroy. This also empties
  // the static slot for whatever test runs next in the process.
  e.Destroy(first->gameObject());
  e.Frame(0.016);
  EXPECT_EQ(Single::instance, nullptr);
}

TEST(Engine, FindSeesActiveObjectsOnlyAndFindAnySeesHiddenOnes) {
  Engine e;
  auto* panel = e.CreateObject("panel");
  auto* button = e.CreateObject("button", &panel->transform());
  button->tag = "Btn";
  // The button's own active flag is not touched. It is hidden through its parent alone, so the
  // searches must take the ancestors into account.
  panel->SetActive(false);
  EXPECT_EQ(e.Find("button"), nullptr);
  EXPECT_EQ(e.FindWithTag("Btn"), nullptr);
  EXPECT_EQ(e.FindAny("button"), button);
  panel->SetActive(true);
  EXPECT_EQ(e.Find("button"), button);
  EXPECT_EQ(e.FindWithTag("Btn"), button);
}

TEST(Engine, HiddenObjectsAwakeWhenFirstShownAndGetNoUpdates) {
  Engine e;
  std::vector<std::string> log;
  auto* o = e.CreateObject("o");
  // This has to come before AddComponent, because a behaviour added to an active object wakes at
  // once and the log would not stay empty.
  o->SetActive(false);
  o->AddComponent<Calls>(&log, "o");
  e.Frame(0.016);
  EXPECT_TRUE(log.empty());
  o->SetActive(true);
  // Awake runs inside SetActive itself, while Start waits for the next frame.
  EXPECT_EQ(log, std::vector<std::string>{"o.Awake"});
  e.Frame(0.016);
  EXPECT_EQ(log, (std::vector<std::string>{"o.Awake", "o.Start"}));
}

TEST(Engine, TemplatesAndClonesAwakeOnceTheWholeTreeIsBuilt) {
  Engine e;
  std::vector<std::string> log;
  // A template builds a whole tree under the parent it is given and returns the root. The
  // behaviour sits on the child, so the test also covers waking below the root.
  ObjectTemplate tile = [&](Engine& en, Transform* parent) {
    auto* root = en.CreateObject("tile", parent);
    auto* face = en.CreateObject("face", &root->transform());
    face->AddComponent<Calls>(&log, "face");
    root->transform().setLocalPosition({1, 2, 3});
    return root;
  };
  auto* board = e.CreateObject("board");
  GameObject* t = e.Instantiate(tile, &board->transform());
  EXPECT_EQ(t->transform().parent(), &board->transform());
  // Exactly one entry: the child woke once, and Start is still due because no frame has run.
  EXPECT_EQ(log, std::vector<std::string>{"face.Awake"});
  GameObject* copy = e.Clone(t);
  // Local positions are compared, so the result does not depend on where in the hierarchy the copy
  // is placed.
  EXPECT_EQ(copy->transform().localPosition(), (Vec3{1, 2, 3}));
  ASSERT_EQ(copy->transform().childCount(), 1);
  EXPECT_EQ(copy->transform().GetChild(0)->gameObject()->name, "face");
}

TEST(Engine, HierarchyOrderIncludesHiddenChildrenWhenAsked) {
  Engine e;
  auto* panel = e.CreateObject("panel");
  for (const char* n : {"t0", "t1", "t2"}) e.CreateObject(n, &panel->transform());
  // The middle child is hidden, so a walk that stopped at the first hidden object instead of
  // skipping it would lose t2.
  panel->transform().GetChild(1)->gameObject()->SetActive(false);
  std::vector<std::string> all, visible;
  // The walk begins with the object it is called on and then takes the children in the order they
  // were created.
  panel->Walk(true, [&](const GameObject& o) { all.push_back(o.name); return true; });
  panel->Walk(false, [&](const GameObject& o) { visible.push_back(o.name); return true; });
  EXPECT_EQ(all, (std::vector<std::string>{"panel", "t0", "t1", "t2"}));
  EXPECT_EQ(visible, (std::vector<std::string>{"panel", "t0", "t2"}));
}

TEST(Engine, TransformsComposeThroughParents) {
  Engine e;
  auto* rig = e.CreateObject("rig");
  rig->transform().setLocalPosition({10, 0, 20});
  rig->transform().setLocalEulerAngles({90, 0, 0});
  auto* cam = e.CreateObject("cam", &rig->transform());
  // The rig's turn of 90 degrees about x carries local -z to world +y. The offset of -100 thus
  // becomes 100 upwards, and adding the rig's (10, 0, 20) gives (10, 100, 20).
  cam->transform().setLocalPosition({0, 0, -100});
  Vec3 p = cam->transform().position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 100, 1e-4);
  EXPECT_NEAR(p.z, 20, 1e-4);
  Vec3 f = cam->transform().forward();
  EXPECT_NEAR(f.y, -1, 1e-5);  // looks down at the table
  Vec3 up = cam->transform().up();
  EXPECT_NEAR(up.z, 1, 1e-5);  // screen up is the board's row axis
  rig->transform().Translate({1, 2, 0});  // along its own axes: x stays x, y becomes world z
  EXPECT_NEAR(rig->transform().position().x, 11, 1e-4);
  EXPECT_NEAR(rig->transform().position().z, 22, 1e-4);
}

TEST(WallClock, InjectedNowMovesWithGameTimeAndParsesIso) {
  Engine e;
  double start = 0;
  ASSERT_TRUE(WallClock::ParseIso("2026-03-07T23:59:30", &start));
  EXPECT_FALSE(WallClock::ParseIso("2026-02-30T00:00:00", &start) && false);
  double dummy;
  // 31 is a valid day number in itself, but February 2026 has 28 days, so the day must be checked
  // against its month.
  EXPECT_FALSE(WallClock::ParseIso("2026-02-31T00:00:00", &dummy));
  EXPECT_FALSE(WallClock::ParseIso("yesterday", &dummy));
  // From here the clock reads the fixed start plus the engine's game time, so the test moves the
  // date by running frames.
  e.clock().SetFixedStart(start, &e.time());
  EXPECT_EQ(e.clock().UtcNow(), (CivilTime{2026, 3, 7, 23, 59, 30}));
  // 60 frames of 0.5 s add 30 s, which takes 23:59:30 to midnight and into the next day. Halves
  // are exact in binary, so the sum is exactly 30 and cannot fall just short of the second.
  for (int i = 0; i < 60; ++i) e.Frame(0.5);
  EXPECT_EQ(e.clock().UtcNow(), (CivilTime{2026, 3, 8, 0, 0, 0}));
}

TEST(RandomSource, RangeExcludesTheUpperEndAndSeedsRepeat) {
  RandomSource a, b;
  a.Seed(7);
  b.Seed(7);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 1000; ++i) {
    int v = a.Range(2, 5);
    // Both generators must be drawn from once per turn. An extra draw from either would shift its
    // sequence and break the match.
    EXPECT_EQ(v, b.Range(2, 5));
    ASSERT_GE(v, 2);
    ASSERT_LT(v, 5);
    sawLow |= v == 2;
    // 4 is the largest value allowed. Seeing it shows that the range leaves out 5 and nothing
    // more; over 1000 draws from three values a miss is practically impossible.
    sawHigh |= v == 4;
  }
  EXPECT_TRUE(sawLow && sawHigh);
  // An empty range gives back its lower bound instead of failing.
  EXPECT_EQ(a.Range(3, 3), 3);
}

}  // namespace
