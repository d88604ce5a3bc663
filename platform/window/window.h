#pragma once
// The desktop window: an SDL window and renderer, the frame loop at a steady rate, and mouse and
// keyboard standing in for touches, the back key and the on-screen keyboard.
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "platform/draw/sdl_painter.h"
#include "platform/ui/widgets.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/pointer_touches.h"
#include "platform/window/window_placement.h"

namespace eng {

struct WindowOptions {
  std::string title = "Tesselane";
  int width = 360, height = 640;  // portrait; the landscape build asks for 640 × 360
  bool resizable = true;
  bool vsync = true;
  bool software = false;  // skip the accelerated renderer (see HasGraphicsDevice)
  double framesPerSecond = 60;
  // Where it opens (the last run's place, say); no position: centred. Fitted to the displays first.
  std::optional<int> x, y;
  bool fullscreen = false;
  std::string iconPath;  // a PNG shown by the desktop for the window; none when empty or unreadable
  // While paused for the lost focus, frames come this often (the window still redraws).
  double pausedFramesPerSecond = 10;
};

class Window : public EngineSystem, public KeyboardControl {
 public:
  explicit Window(WindowOptions options = {});
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens the window with an accelerated renderer (vsync when asked), else a software one.
  bool Open(std::string* error = nullptr);
  bool isOpen() const { return window_ != nullptr; }
  void Close();

  // Draws into the window: the same object for the window's whole life, drawing nothing while
  // the window is not open.
  SdlPainter& painter() { return *painter_; }

  // Runs engine frames until the window is closed or the game quits (then the window closes), or
  // after maxFrames frames when that is not negative. While it runs, the window is an engine
  // system (its events are taken at the start of each frame) and the KeyboardControl service.
  // The game is paused while the window has lost the focus or is minimised (fewer frames then),
  // and F11 switches between the window and the full screen.
  void Run(Engine& engine, long long maxFrames = -1);

  // Full screen (on the window's display, at its resolution) or back to the window.
  void SetFullscreen(bool on);
  bool fullscreen() const { return fullscreen_; }
  // The window's own position and size (the last ones it had as a window while full screen), to
  // open it there next time.
  WindowPlacement placement() const;

  void OnFrameStart(Engine& engine) override;
  void StartTextInput(Rect screenArea) override;
  void StopTextInput() override;

  bool vsync() const { return vsync_; }
  bool softwareRenderer() const { return software_; }
  std::string rendererName() const;
  int drawableWidth() const;
  int drawableHeight() const;

 private:
  void PumpEvents(Engine& engine);
  void WaitForEvent(Engine& engine, int milliseconds);
  void Handle(Engine& engine, const SDL_Event& e);
  void HandleKey(Engine& engine, const SDL_KeyboardEvent& k);
  void HandleWindowEvent(Engine& engine, const SDL_WindowEvent& w);
  void UpdateScreenSize(Engine& engine);
  void RememberWindowedPlacement();
  void UpdatePause(Engine& engine);
  Vec2 ToEngine(float x, float y) const;  // window coordinates → engine screen point
  float PixelsPerWindowUnit() const;
  double Now() const;

  WindowOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlPainter> painter_;
  std::unique_ptr<PointerTouches> pointer_;
  FramePacer pacer_;
  bool videoInitialised_ = false;
  bool vsync_ = false, software_ = false;
  bool quit_ = false, hidden_ = false;
  bool focused_ = true, fullscreen_ = false;
  WindowPlacement windowed_;  // where it stands as a window
};

}  // namespace eng
