#include "platform/window/window.h"

#include <SDL_image.h>

#include <algorithm>
#include <vector>

namespace eng {

Window::Window(WindowOptions options)
    : options_(std::move(options)),
      painter_(std::make_unique<SdlPainter>(nullptr)),
      pacer_(options_.framesPerSecond > 0 ? options_.framesPerSecond : 60) {}

Window::~Window() { Close(); }

bool Window::Open(std::string* error) {
  if (window_) return true;
  auto fail = [&](const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
    Close();
    return false;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no video");
  videoInitialised_ = true;
  // Without a display SDL falls back to drivers that draw nowhere; a game nobody can see is a
  // failure unless those were asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (!asked || !*asked) && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
    SDL_SetError("no display (SDL chose its %s driver)", driver);
    return fail("cannot open a window");
  }
  // Clicking an unfocused window is already a tap, as on a phone.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | (options_.resizable ? SDL_WINDOW_RESIZABLE : 0);
  // The place asked for, where the displays there are now can show it.
  std::vector<Rect> displays;
  for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
    SDL_Rect b;
    if (SDL_GetDisplayBounds(i, &b) == 0) displays.push_back({float(b.x), float(b.y), float(b.w), float(b.h)});
  }
  WindowPlacement wanted;
  wanted.x = options_.x;
  wanted.y = options_.y;
  wanted.width = options_.width;
  wanted.height = options_.height;
  const WindowPlacement place = FitToDisplays(wanted, displays);
  window_ = SDL_CreateWindow(options_.title.c_str(), place.x.value_or(SDL_WINDOWPOS_CENTERED),
                             place.y.value_or(SDL_WINDOWPOS_CENTERED), place.width, place.height, flags);
  if (!window_) return fail("cannot open a window");
  if (!options_.iconPath.empty())
    if (SDL_Surface* icon = IMG_Load(options_.iconPath.c_str())) {
      SDL_SetWindowIcon(window_, icon);
      SDL_FreeSurface(icon);
    }
  if (!options_.software) {
    Uint32 accel = SDL_RENDERER_ACCELERATED | (options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = SDL_CreateRenderer(window_, -1, accel);
    if (!renderer_ && options_.vsync) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  }
  if (!renderer_) {
    // Drawn into the window's own surface: without this SDL would put an OpenGL context behind that surface,
    // which is what the software renderer was chosen to avoid.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) return fail("cannot draw into the window");
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  painter_->UseRenderer(renderer_);
  // SDL starts with text input on; typing only counts while a text field has the keyboard.
  SDL_StopTextInput();
  quit_ = hidden_ = false;
  focused_ = true;
  fullscreen_ = false;
  RememberWindowedPlacement();
  if (options_.fullscreen) SetFullscreen(true);
  return true;
}

void Window::RememberWindowedPlacement() {
  if (!window_ || fullscreen_) return;
  if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  SDL_GetWindowSize(window_, &w, &h);
  windowed_.x = x;
  windowed_.y = y;
  windowed_.width = w;
  windowed_.height = h;
}

WindowPlacement Window::placement() const {
  WindowPlacement p = windowed_;
  p.fullscreen = fullscreen_;
  return p;
}

void Window::SetFullscreen(bool on) {
  if (!window_ || on == fullscreen_) return;
  if (on) RememberWindowedPlacement();
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
}

void Window::UpdatePause(Engine& engine) {
  // Away from the player the game stands still, as a phone's app does in the background.
  engine.SetPaused(PauseReason::WindowFocus, hidden_ || !focused_);
}

void Window::Close() {
  if (painter_) painter_->Detach();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  videoInitialised_ = false;
}

std::string Window::rendererName() const {
  SDL_RendererInfo info{};
  if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return {};
  return info.name;
}

int Window::drawableWidth() const { return painter_ ? painter_->width() : 0; }
int Window::drawableHeight() const { return painter_ ? painter_->height() : 0; }

double Window::Now() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void Window::UpdateScreenSize(Engine& engine) {
  int w = drawableWidth(), h = drawableHeight();
  if (w > 0 && h > 0) engine.SetScreenSize(w, h);
}

void Window::Run(Engine& engine, long long maxFrames) {
  if (!window_) return;
  pointer_ = std::make_unique<PointerTouches>(engine.input());
  engine.input().SetMousePointer(true);
  engine.AddSystem(this);
  engine.Provide<KeyboardControl>(this);
  UpdateScreenSize(engine);
  double last = Now() - pacer_.period();
  pacer_.Reset(Now());
  for (long long frames = 0; !quit_ && !engine.quitRequested() && (maxFrames < 0 || frames < maxFrames);) {
    if (hidden_) {
      // Nothing is drawn or timed while hidden: wait for the window to come back.
      WaitForEvent(engine, 500);
      PumpEvents(engine);
      last = Now() - pacer_.period();
      pacer_.Reset(Now());
      continue;
    }
    double now = Now();
    engine.Frame(now - last);
    last = now;
    ++frames;
    if (!focused_ && options_.pausedFramesPerSecond > 0) {
      // Out of focus the game is paused: a few frames a second keep the window drawn, and any event
      // (the focus coming back) ends the wait at once.
      WaitForEvent(engine, static_cast<int>(1000 / options_.pausedFramesPerSecond));
      pacer_.Reset(Now());
      continue;
    }
    double wait = pacer_.DelayBeforeNextFrame(Now(), vsync_);
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
  }
  pointer_->LiftAll();
  engine.input().SetMousePointer(false);
  if (engine.service<KeyboardControl>() == this) engine.Provide<KeyboardControl>(nullptr);
  engine.RemoveSystem(this);
  pointer_.reset();
  if (quit_ || engine.quitRequested()) {
    // The window is gone: whatever drives the engine now finds the game going.
    focused_ = true;
    hidden_ = false;
    UpdatePause(engine);
    Close();
  }
}

void Window::OnFrameStart(Engine& engine) { PumpEvents(engine); }

void Window::WaitForEvent(Engine& engine, int milliseconds) {
  // The event is taken and handled at once: SDL 2.26 waiting without taking one (a null event)
  // can leave an event pushed afterwards unseen by the next poll.
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, milliseconds)) Handle(engine, e);
}

void Window::PumpEvents(Engine& engine) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(engine, e);
  if (pointer_) pointer_->Tick(Now());
}

float Window::PixelsPerWindowUnit() const {
  int ww = 0, wh = 0;
  if (window_) SDL_GetWindowSize(window_, &ww, &wh);
  int dh = drawableHeight();
  return wh > 0 && dh > 0 ? static_cast<float>(dh) / wh : 1.0f;
}

Vec2 Window::ToEngine(float x, float y) const {
  // The centre of the pixel under the pointer, with y counted from the bottom.
  float s = PixelsPerWindowUnit();
  return {(x + 0.5f) * s, drawableHeight() - (y + 0.5f) * s};
}

void Window::Handle(Engine& engine, const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(engine, e.window);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      hidden_ = true;
      UpdatePause(engine);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      hidden_ = false;
      UpdatePause(engine);
      break;
    case SDL_RENDER_DEVICE_RESET:
    case SDL_RENDER_TARGETS_RESET:
      painter_->DropTextures();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && pointer_)
        pointer_->ButtonDown(ToEngine(e.button.x, e.button.y), (SDL_GetModState() & KMOD_CTRL) != 0);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && pointer_) pointer_->ButtonUp(ToEngine(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (pointer_) pointer_->Motion(ToEngine(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEWHEEL: {
      if (!pointer_) break;
      int mx = 0, my = 0;
      SDL_GetMouseState(&mx, &my);
      float notches = e.wheel.preciseY;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      pointer_->Wheel(ToEngine(mx, my), notches, Now());
      break;
    }
    case SDL_KEYDOWN:
      HandleKey(engine, e.key);
      break;
    case SDL_TEXTINPUT:
      engine.input().FeedText(e.text.text);
      break;
    case SDL_TEXTEDITING:
      // The input method's text being composed; it is typed (SDL_TEXTINPUT) once chosen.
      engine.input().FeedComposition(e.edit.text);
      break;
    default:
      break;
  }
}

void Window::HandleWindowEvent(Engine& engine, const SDL_WindowEvent& w) {
  switch (w.event) {
    case SDL_WINDOWEVENT_CLOSE:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      UpdateScreenSize(engine);
      RememberWindowedPlacement();
      break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
      hidden_ = true;
      if (pointer_) pointer_->LiftAll();
      UpdatePause(engine);
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_EXPOSED:
      hidden_ = false;
      UpdatePause(engine);
      break;
    case SDL_WINDOWEVENT_MOVED:
      RememberWindowedPlacement();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (pointer_) pointer_->LiftAll();
      focused_ = false;
      UpdatePause(engine);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      UpdatePause(engine);
      break;
    default:
      break;
  }
}

namespace {

constexpr size_t kMaxPasteBytes = 64 * 1024;

// Clipboard text cut to a size a text field can take, on a UTF-8 boundary.
std::string ClipboardText() {
  char* raw = SDL_GetClipboardText();
  std::string text = raw ? raw : "";
  SDL_free(raw);
  if (text.size() > kMaxPasteBytes) {
    size_t end = kMaxPasteBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
  }
  return text;
}

}  // namespace

void Window::HandleKey(Engine& engine, const SDL_KeyboardEvent& k) {
  Input& in = engine.input();
  bool ctrl = (k.keysym.mod & KMOD_CTRL) != 0, shift = (k.keysym.mod & KMOD_SHIFT) != 0;
  switch (k.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      if (!k.repeat) in.FeedBack();
      return;
    case SDLK_BACKSPACE: in.FeedKey(Key::Backspace); return;
    case SDLK_DELETE: in.FeedKey(Key::Delete); return;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: in.FeedKey(Key::Enter); return;
    case SDLK_LEFT: in.FeedKey(Key::Left); return;
    case SDLK_RIGHT: in.FeedKey(Key::Right); return;
    case SDLK_HOME: in.FeedKey(Key::Home); return;
    case SDLK_END: in.FeedKey(Key::End); return;
    case SDLK_F11:
      if (!k.repeat) SetFullscreen(!fullscreen_);
      return;
    default: break;
  }
  bool paste = (ctrl && k.keysym.sym == SDLK_v) || (shift && k.keysym.sym == SDLK_INSERT);
  if (paste && SDL_IsTextInputActive()) {
    // The pasted text arrives as typed text; Key::Paste only tells where it came from.
    in.FeedKey(Key::Paste);
    in.FeedText(ClipboardText());
  }
}

void Window::StartTextInput(Rect area) {
  if (!window_) return;
  float s = PixelsPerWindowUnit();
  SDL_Rect r{static_cast<int>(area.x / s), static_cast<int>(area.y / s), static_cast<int>(area.width / s),
             static_cast<int>(area.height / s)};
  SDL_SetTextInputRect(&r);
  SDL_StartTextInput();
}

void Window::StopTextInput() {
  if (window_) SDL_StopTextInput();
}

}  // namespace eng
