// Opens a real window: runs under a display (xvfb-run -a), skipped where none can be had.
#include "platform/window/window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/camera.h"
#include "platform/draw/render_system.h"

namespace eng {
namespace {

// A display, or a video driver asked for by name (SDL_VIDEODRIVER=offscreen also runs these).
bool DisplayAvailable() {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  bool named = asked && *asked;
  if (!named && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return named || (driver != "offscreen" && driver != "dummy");  // a dead DISPLAY falls back to these
}

struct QuitAfter : Behaviour {
  int frames = 0, limit = 0;
  bool sawKeyboard = false;
  void Update() override {
    sawKeyboard = sawKeyboard || engine().service<KeyboardControl>() != nullptr;
    if (++frames >= limit) engine().Quit();
  }
};

void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

class WindowTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (!DisplayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run -a)";
    WindowOptions o;
    o.title = "tesselane window test";
    o.software = GetParam();
    window = std::make_unique<Window>(o);
    std::string error;
    ASSERT_TRUE(window->Open(&error)) << error;
    render = std::make_unique<RenderSystem>(engine, window->painter());
    auto* cam = engine.CreateObject("camera")->AddComponent<Camera>();
    cam->backgroundColor = {1, 0, 0, 1};
  }
  void TearDown() override {
    render.reset();
    window.reset();
  }
  Engine engine;
  std::unique_ptr<Window> window;
  std::unique_ptr<RenderSystem> render;
};

TEST_P(WindowTest, OpensDrawsAndKeepsTheScreenSizeInStep) {
  EXPECT_EQ(window->softwareRenderer(), GetParam()) << window->rendererName();
  engine.SetScreenSize(1, 1);
  window->Run(engine, 3);
  EXPECT_TRUE(window->isOpen());
  EXPECT_EQ(engine.screenWidth(), window->drawableWidth());
  EXPECT_EQ(engine.screenHeight(), window->drawableHeight());
  EXPECT_GT(engine.screenHeight(), engine.screenWidth());  // portrait
  render->DrawFrame(engine);
  auto frame = window->painter().ReadFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->rgba[0], 255);
  EXPECT_EQ(frame->rgba[1], 0);
}

TEST_P(WindowTest, MouseBecomesFingerZeroWithYFromTheBottom) {
  window->Run(engine, 1);
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = SDL_PRESSED;
  e.button.x = 10;
  e.button.y = 20;
  Push(e);
  window->Run(engine, 1);
  ASSERT_EQ(engine.input().allTouches().size(), 1u);
  const Touch& t = engine.input().allTouches()[0];
  EXPECT_EQ(t.fingerId, 0);
  EXPECT_EQ(t.phase, TouchPhase::Began);
  float s = static_cast<float>(window->drawableHeight()) / 640;
  EXPECT_NEAR(t.position.x, 10.5f * s, 0.01);
  EXPECT_NEAR(t.position.y, window->drawableHeight() - 20.5f * s, 0.01);
}

TEST_P(WindowTest, KeysAndTextReachTheInput) {
  window->StartTextInput({10, 10, 100, 20});
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, "é!", sizeof e.text.text);
  Push(e);
  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.keysym.sym = SDLK_BACKSPACE;
  Push(k);
  k.key.keysym.sym = SDLK_ESCAPE;
  Push(k);
  window->Run(engine, 1);
  EXPECT_EQ(engine.input().typedText(), "é!");
  EXPECT_TRUE(engine.input().keyDown(Key::Backspace));
  EXPECT_TRUE(engine.input().backPressed());
  window->StopTextInput();
}

TEST_P(WindowTest, ThePastedTextArrivesAsTypedTextCutOnACharacter) {
  // Ctrl+V and Shift+Insert paste into the field being typed in, the clipboard cut at 64 KiB without splitting
  // a character; with no field taking text, a paste types nothing.
  const std::string longText = std::string(64 * 1024 - 1, 'a') + "\xC3\xA9";  // "é" across the cut
  struct Case {
    std::string clipboard;
    SDL_Keycode key;
    Uint16 mod;
    bool typing;
    std::string typed;
  } cases[] = {
      {"pasted \xE4\xBD\xA0\xE5\xA5\xBD", SDLK_v, KMOD_LCTRL, true, "pasted \xE4\xBD\xA0\xE5\xA5\xBD"},
      {"from insert", SDLK_INSERT, KMOD_LSHIFT, true, "from insert"},
      {longText, SDLK_v, KMOD_RCTRL, true, std::string(64 * 1024 - 1, 'a')},
      {"v alone", SDLK_v, KMOD_NONE, true, ""},
      {"not typing", SDLK_v, KMOD_LCTRL, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clipboard.substr(0, 20));
    ASSERT_EQ(SDL_SetClipboardText(c.clipboard.c_str()), 0) << SDL_GetError();
    if (c.typing) window->StartTextInput({10, 10, 100, 20});
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = c.key;
    k.key.keysym.mod = c.mod;
    Push(k);
    window->Run(engine, 1);
    EXPECT_EQ(engine.input().typedText(), c.typed);
    window->StopTextInput();
  }
}

TEST_P(WindowTest, TheGameQuittingClosesTheWindowAndTheLoopIsPaced) {
  auto* q = engine.CreateObject("quitter")->AddComponent<QuitAfter>();
  q->limit = 12;
  auto start = std::chrono::steady_clock::now();
  window->Run(engine);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(q->frames, 12);
  EXPECT_TRUE(q->sawKeyboard);
  EXPECT_FALSE(window->isOpen());
  EXPECT_EQ(engine.service<KeyboardControl>(), nullptr);
  EXPECT_GT(seconds, 10 / 60.0);  // about 60 frames a second, not as fast as it can
}

TEST_P(WindowTest, ClosingTheWindowEndsTheLoop) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  Push(e);
  window->Run(engine);
  EXPECT_FALSE(window->isOpen());
  window->Run(engine);  // a closed window runs nothing

  // Opened again, it draws through the same painter the render system already holds.
  ASSERT_TRUE(window->Open());
  window->Run(engine, 1);
  render->DrawFrame(engine);
  auto frame = window->painter().ReadFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->rgba[0], 255);
}

// The game hears when the window loses the focus or is minimised, stands still while it is away,
// and goes on when it comes back.
struct Game : Behaviour {
  int updates = 0;
  std::vector<bool> pauses;
  void Update() override { ++updates; }
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

TEST_P(WindowTest, LosingTheFocusPausesTheGameUntilItComesBack) {
  auto* game = engine.CreateObject("game")->AddComponent<Game>();
  window->Run(engine, 2);
  ASSERT_FALSE(engine.paused());
  game->pauses.clear();  // some drivers hide and show a new window once
  Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  window->Run(engine, 1);
  EXPECT_TRUE(engine.paused());
  const int updates = game->updates;
  const auto started = std::chrono::steady_clock::now();
  window->Run(engine, 3);
  EXPECT_EQ(game->updates, updates);
  // Out of focus only a few frames a second are drawn.
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(150));
  Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  window->Run(engine, 2);
  EXPECT_FALSE(engine.paused());
  EXPECT_GT(game->updates, updates);
  Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
  Push(WindowEvent(SDL_WINDOWEVENT_RESTORED));
  window->Run(engine, 1);
  EXPECT_EQ(game->pauses, (std::vector<bool>{true, false, true, false}));
  // Closing the window while it is away leaves the game going for whatever drives the engine next.
  Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  window->Run(engine, 1);
  EXPECT_TRUE(engine.paused());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  window->Run(engine, 1);
  EXPECT_FALSE(window->isOpen());
  EXPECT_FALSE(engine.paused());
}

TEST_P(WindowTest, F11SwitchesBetweenTheWindowAndTheFullScreenAndThePlaceIsKept) {
  window->Run(engine, 1);
  const WindowPlacement before = window->placement();
  EXPECT_FALSE(before.fullscreen);
  EXPECT_EQ(before.width, 360);
  EXPECT_EQ(before.height, 640);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_F11;
  Push(key);
  window->Run(engine, 1);
  EXPECT_TRUE(window->fullscreen());
  WindowPlacement during = window->placement();
  EXPECT_TRUE(during.fullscreen);
  EXPECT_EQ(during.width, before.width);  // the window's own size, for the next run
  Push(key);
  window->Run(engine, 1);
  EXPECT_FALSE(window->fullscreen());
}

INSTANTIATE_TEST_SUITE_P(Renderers, WindowTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Software" : "Accelerated"; });

}  // namespace
}  // namespace eng
