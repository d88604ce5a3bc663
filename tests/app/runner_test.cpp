// The scenario runner on a scene of its own: every command, and the exit status of failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/host.h"
#include "app/json_path.h"
#include "app/runner.h"
#include "app/script_commands.h"
#include "game/LevelSelection.h"
#include "platform/core/inspect.h"
#include "platform/core/physics.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/widgets.h"
#include "platform/core/camera.h"
#include <unistd.h>

namespace {

// A counter that a button and the back key change, and a world box that taps count on.
struct Counter : eng::Behaviour, eng::Inspectable {
  // Scripts read these through Inspect as controller.clicks and so on, controller being the name
  // of the object that carries them.
  int clicks = 0, backs = 0, boxTaps = 0, frames = 0;
  double ticks = 0;
  eng::Camera* cam = nullptr;
  void Update() override {
    ++frames;
    if (engine().input().backPressed()) ++backs;
    for (int i = 0; i < engine().input().touchCount(); ++i) {
      const eng::Touch& t = engine().input().GetTouch(i);
      // A touch lasts several frames but ends once, so counting just the Ended phase makes one tap
      // add one.
      if (t.phase != eng::TouchPhase::Ended) continue;
      // The length of 200 is ample: the camera stands 50 above the box.
      auto hit = eng::Raycast(engine(), cam->ScreenPointToRay(t.position), 200);
      if (hit && hit->tag() == "Box") ++boxTaps;
    }
  }
  // Tick adds one after each full second, so a script that waits 2.5 seconds reads 2.
  void Start() override { StartCoroutine(Tick(), "Tick"); }
  eng::Routine Tick() {
    for (;;) {
      co_await eng::WaitSeconds(1);
      ticks += 1;
    }
  }
  nlohmann::ordered_json Inspect() const override {
    return {{"clicks", clicks}, {"backs", backs}, {"boxTaps", boxTaps}, {"ticks", ticks}, {"frames", frames}};
  }
  eng::Camera* BoardCamera() const override { return cam; }
};

// The camera looks straight down and shows 20 units over the 640 pixels of the screen's height, 32
// pixels to a unit. The box at z = -5 is therefore 160 pixels below the centre, at y = 480, where
// the scripts tap. The button sits above the centre, so a tap on one never reaches the other.
// Changing the camera, the box or the screen size means changing those taps.
void BuildTestScene(eng::Engine& e) {
  auto* ctl = e.CreateObject("controller")->AddComponent<Counter>();
  eng::GameObject* camObj = e.CreateObject("camera");
  camObj->transform().setLocalEulerAngles({90, 0, 0});
  camObj->transform().setLocalPosition({0, 50, 0});
  // Update uses this pointer without a check as soon as a touch ends, so it is set while the scene
  // is built.
  ctl->cam = camObj->AddComponent<eng::Camera>();
  ctl->cam->orthographicSize = 10;
  eng::GameObject* box = e.CreateObject("box");
  box->tag = "Box";
  box->transform().setLocalPosition({0, 0, -5});  // below the centre of the screen
  box->AddComponent<eng::BoxCollider>()->size = {4, 1, 4};
  eng::GameObject* canvas = eng::CreateCanvas(e, "canvas", eng::kPortraitCanvas);
  eng::GameObject* button = e.CreateObject("Press", &canvas->transform());
  auto* r = button->AddComponent<eng::RectTransform>();
  r->anchoredPosition = {0, 150};
  r->sizeDelta = {120, 50};
  button->AddComponent<eng::Image>();
  button->AddComponent<eng::Button>()->AddListener([ctl] { ++ctl->clicks; });
  // The words sit on a child of the button, and the runner still reports them as the text of
  // Press.
  eng::GameObject* label = e.CreateObject("label", &button->transform());
  label->AddComponent<eng::RectTransform>()->sizeDelta = {120, 50};
  label->AddComponent<eng::Text>()->text = "Press me";
  eng::GameObject* hidden = e.CreateObject("Hidden", &canvas->transform());
  hidden->AddComponent<eng::RectTransform>();
  hidden->AddComponent<eng::Image>();
  // Hidden exists but is not shown: scripts can read its active state, while tap_object must
  // refuse it.
  hidden->SetActive(false);
}

// Each test has its own game and catches the runner's two streams. Both streams keep growing over
// several Run calls, so tests empty them where an earlier run's text could satisfy a search.
struct RunnerTest : ::testing::Test {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("runner-test-" + std::to_string(::getpid()));
  std::unique_ptr<app::GameHost> host;
  std::ostringstream out, err;
  void SetUp() override {
    std::filesystem::remove_all(dir);
    app::HostOptions o;
    o.dataDir = dir.string();
    o.seed = 5;
    host = std::make_unique<app::GameHost>(o);
    std::string error;
    ASSERT_TRUE(host->Init(&error)) << error;
    // The scene can be registered only once Init has succeeded; the ASSERT above ends the setup
    // otherwise.
    host->engine().RegisterScene("test_scene", BuildTestScene);
    LevelSelection::Reset();
  }
  void TearDown() override {
    // The game is closed before its folder is deleted, and the static LevelSelection is cleared
    // for the next test.
    host.reset();
    std::filesystem::remove_all(dir);
    LevelSelection::Reset();
  }
  int Run(const std::string& script) {
    std::istringstream in(script);
    // The name "test" stands before the line number in messages, as in "test:2: expected ...".
    return app::RunScript(*host, in, "test", out, err);
  }
};

TEST_F(RunnerTest, DrivesASceneWithTapsTimeKeysAndSettings) {
  std::string png = (dir / "shot.png").string();
  // One script runs in one game, so later lines see what earlier ones did. The button, the box and
  // the back key are each used once, which gives the three counts of 1. A setting that was never
  // written prints null instead of failing.
  int rc = Run(
      "# a comment line\n"
      "set level 7\n"
      "load test_scene\n"
      "tap_object Press   # the button on the canvas\n"
      "tap 180 480\n"  // the box, below the centre (screen y grows downwards)
      "back\n"
      "wait 2.5\n"
      "pref set coins int 1500\n"
      "pref set greeting text hello there\n"
      "pref get coins\n"
      "pref get greeting\n"
      "pref get nothing\n"
      "expect controller.clicks 1\n"
      "expect controller.boxTaps 1\n"
      "expect controller.backs 1\n"
      "expect controller.ticks 2\n"
      "expect LevelSelection.level 7\n"
      "expect pref.greeting \"hello there\"\n"
      "expect ui.Press.text Press me\n"
      "expect ui.Hidden.active false\n"
      "expect_match pref.greeting hel+o [a-z]+\n"
      "expect_match controller.ticks [0-9]\n"
      "ui Press\n"
      "screenshot " + png + "\n");
  EXPECT_EQ(rc, 0) << err.str();
  EXPECT_NE(out.str().find(R"({"key":"coins","value":1500})"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find(R"({"key":"greeting","value":"hello there"})"), std::string::npos);
  EXPECT_NE(out.str().find(R"({"key":"nothing","value":null})"), std::string::npos);
  EXPECT_NE(out.str().find(R"({"name":"Press","active":true,"text":"Press me","picture":null})"), std::string::npos);
  // This shows that a picture was written, not what is on it.
  EXPECT_TRUE(std::filesystem::file_size(png) > 100);
}

TEST_F(RunnerTest, TheLayoutCheckPrintsWhatItFindsAndFailsOnIt) {
  // The same scene with one more label of the button's size in the same place, so the two texts
  // cover each other.
  host->engine().RegisterScene("crowded_scene", [](eng::Engine& e) {
    BuildTestScene(e);
    // A second label over the button's own.
    eng::GameObject* over = e.CreateObject("over", &e.FindAny("Press")->transform());
    over->AddComponent<eng::RectTransform>()->sizeDelta = {120, 50};
    over->AddComponent<eng::Text>()->text = "Me too";
  });
  EXPECT_EQ(Run("load test_scene\nlayout_check\n"), 0) << err.str();
  EXPECT_NE(out.str().find(R"({"screen":[360,640],"findings":[]})"), std::string::npos) << out.str();
  // Emptied so that the next search cannot match what the first check printed.
  out.str("");
  // With report the findings are printed and the status stays 0; without it the same scene gives
  // 1, and an unknown word gives 2.
  EXPECT_EQ(Run("load crowded_scene\nlayout_check report\n"), 0) << err.str();
  EXPECT_NE(out.str().find(R"("kind":"overlap","element":"canvas/Press/label","other":"canvas/Press/over")"),
            std::string::npos)
      << out.str();
  EXPECT_EQ(Run("load crowded_scene\nlayout_check\n"), 1);
  EXPECT_NE(err.str().find("the layout check found 1, the first: overlap canvas/Press/label"), std::string::npos)
      << err.str();
  EXPECT_EQ(Run("layout_check everything\n"), 2);
}

TEST_F(RunnerTest, FailuresNameTheLineAndSetTheExitStatus) {
  // Code 1 means the script was understood but the game did not meet it: a wrong value, or no
  // shown object to tap. Code 2 means the line itself cannot be carried out: an unknown command or
  // scene, a bad number or a bad pattern.
  struct Case {
    std::string script;
    int code;
    std::string message;
  } cases[] = {
      {"load test_scene\nexpect controller.clicks 3\n", 1, "test:2: expected controller.clicks = 3, got 0"},
      {"load test_scene\ntap_object Hidden\n", 1, "test:2: no shown object named Hidden"},
      {"load test_scene\ntap_object Nowhere\n", 1, "no shown object named Nowhere"},
      {"fly away\n", 2, "test:1: unknown command 'fly'"},
      {"load no_such_scene\n", 2, "no scene named no_such_scene"},
      {"frames many\n", 2, "not a number: many"},
      {"set level eleven\n", 2, "cannot set level"},
      // A pattern matches the whole value, not a part of it.
      {"pref set greeting text hello there\nexpect_match pref.greeting hello\n", 1,
       "test:2: expected pref.greeting to match hello, got \"hello there\""},
      {"load test_scene\nexpect_match controller.nowhere .*\n", 1,
       "expected controller.nowhere to match .*, but there is no such value"},
      {"expect_match pref.coins [0-\n", 2, "not a regular expression: [0-"},
  };
  for (auto& c : cases) {
    err.str("");
    // The cases share one game, so those that need the test scene load it anew and start from zero
    // counts.
    EXPECT_EQ(Run(c.script), c.code) << c.script;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
}

// A command added from a file of its own, the way later screens add theirs.
void TapTwice(app::ScriptContext& c, const app::ScriptLine& w) {
  // Word 0 is the command's name, so the coordinates are words 1 and 2. ToEngine turns the
  // script's screen point, with y growing downwards, into the engine's.
  for (int i = 0; i < 2; ++i) c.TapAt(c.ToEngine(static_cast<float>(w.Number(1)), static_cast<float>(w.Number(2))));
}
// A namespace-scope object, so the command is registered before the first test runs.
const app::ScriptCommandRegistration kTapTwice{{"tap_twice", "tap_twice X Y", "two taps at one point", 2, 0, TapTwice}};

TEST_F(RunnerTest, ACommandAddedElsewhereRunsAndEveryCommandIsListed) {
  EXPECT_EQ(Run("load test_scene\ntap_twice 180 480\nexpect controller.boxTaps 2\n"), 0) << err.str();
  EXPECT_FALSE(app::RegisterScriptCommand({"tap", "tap X Y", "", 2, 0, TapTwice}));  // a taken name
  err.str("");
  // One coordinate where two are needed brings the usage line and status 2, not a tap.
  EXPECT_EQ(Run("tap_twice 180\n"), 2);
  EXPECT_NE(err.str().find("test:1: usage: tap_twice X Y"), std::string::npos) << err.str();
  err.str("");
  EXPECT_EQ(Run("fly away\n"), 2);
  // The list after an unknown command puts each name on its own line, after two spaces and before
  // another. Searching with those around the name keeps a short name from matching inside a longer
  // one.
  for (const char* name : {"set", "tap_solution", "expect", "tap_twice"})
    EXPECT_NE(err.str().find("\n  " + std::string(name) + " "), std::string::npos) << name << err.str();
}

// The script is built from Fields() itself, so a new int, bool or string field is covered without
// touching this test.
TEST_F(RunnerTest, EveryHandOffFieldIsSetDumpedAndReset) {
  std::string script = "load test_scene\n";
  nlohmann::ordered_json expected = nlohmann::ordered_json::object();
  for (const LevelSelection::Field& f : LevelSelection::Fields()) {
    std::string name = f.name;
    // The comma joins both assignments under the one if, so a field gets its script line and its
    // expected value together or neither.
    if (std::holds_alternative<int*>(f.value)) script += "set " + name + " -7\n", expected[name] = -7;
    if (std::holds_alternative<bool*>(f.value)) script += "set " + name + " true\n", expected[name] = true;
    // A text value takes the rest of its line, so the # stays part of it here, although after
    // tap_object it starts a comment.
    if (std::holds_alternative<std::string*>(f.value)) script += "set " + name + " two words # kept\n", expected[name] = "two words # kept";
  }
  script += "dump\n";
  ASSERT_EQ(Run(script), 0) << err.str();
  // The dump is the last thing printed, so the text is read from the last object that begins with
  // "scene" up to the end.
  auto dumped = nlohmann::ordered_json::parse(out.str().substr(out.str().rfind("{\"scene\"")));
  // Comparing ordered_json objects also compares the order of their members, so the dump has to
  // follow the order of Fields().
  EXPECT_EQ(dumped["LevelSelection"], expected);
  LevelSelection::Reset();
  for (const LevelSelection::Field& f : LevelSelection::Fields())
    std::visit([&](auto* p) { EXPECT_EQ(*p, std::decay_t<decltype(*p)>{}) << f.name; }, f.value);
}

TEST(JsonPath, ResolvesMembersIndicesAndLengths) {
  auto doc = nlohmann::ordered_json::parse(R"({"a":{"b":[1,[2,3]]},"s":"hey"})");
  // Both spellings of an index work, in brackets or after a dot, and a leading "$." is accepted.
  // In a.b, which is [1,[2,3]], element 1 is [2,3]; its element 0 is 2 and its element 1 is 3.
  EXPECT_EQ(*app::ResolvePath(doc, "a.b[1][0]"), 2);
  EXPECT_EQ(*app::ResolvePath(doc, "$.a.b.1.1"), 3);
  // The inner array counts as one element, so the length is 2, not 3.
  EXPECT_EQ(*app::ResolvePath(doc, "a.b.length"), 2);
  // A missing member and an index past the end both give an empty result, not an error.
  EXPECT_FALSE(app::ResolvePath(doc, "a.c"));
  EXPECT_FALSE(app::ResolvePath(doc, "a.b[5]"));
  // Numbers are compared by value, so 3.0 matches "3".
  EXPECT_TRUE(app::ValuesMatch(nlohmann::ordered_json(3.0), "3"));
  EXPECT_TRUE(app::ValuesMatch(nlohmann::ordered_json("hey"), "hey"));
  EXPECT_TRUE(app::ValuesMatch(nlohmann::ordered_json("hey"), "\"hey\""));
  EXPECT_TRUE(app::ValuesMatch(nlohmann::ordered_json("3"), "3"));  // a text as the words written
  EXPECT_FALSE(app::ValuesMatch(nlohmann::ordered_json(3), "\"3\""));  // a number is not a text
}

}  // namespace
