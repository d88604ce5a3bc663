#pragma once
// A headless frame to draw into and read back, with helpers to build cameras and sprites.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/renderers.h"
#include "platform/draw/render_system.h"
#include "platform/draw/sdl_painter.h"

namespace eng::testing {

struct Rgba {
  int r, g, b, a;
  bool operator==(const Rgba&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
  return os << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

inline constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255},
    kWhite{255, 255, 255, 255};

inline std::shared_ptr<Picture> Solid(int w, int h, Rgba c) {
  auto p = Picture::Make(w, h);
  for (size_t i = 0; i < p->rgba.size(); i += 4) {
    p->rgba[i] = static_cast<uint8_t>(c.r);
    p->rgba[i + 1] = static_cast<uint8_t>(c.g);
    p->rgba[i + 2] = static_cast<uint8_t>(c.b);
    p->rgba[i + 3] = static_cast<uint8_t>(c.a);
  }
  return p;
}

// Top half one colour, bottom half another: shows which way up a picture landed.
inline std::shared_ptr<Picture> TopBottom(int w, int h, Rgba top, Rgba bottom) {
  auto p = Solid(w, h, bottom);
  for (int y = 0; y < h / 2; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* px = &p->rgba[(static_cast<size_t>(y) * w + x) * 4];
      px[0] = static_cast<uint8_t>(top.r);
      px[1] = static_cast<uint8_t>(top.g);
      px[2] = static_cast<uint8_t>(top.b);
      px[3] = static_cast<uint8_t>(top.a);
    }
  return p;
}

inline Rgba At(const Picture& frame, int x, int y) {
  const uint8_t* p = &frame.rgba[(static_cast<size_t>(y) * frame.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.SetScreenSize(360, 640);
    std::string error;
    painter = SdlPainter::CreateHeadless(360, 640, &error);
    ASSERT_NE(painter, nullptr) << error;
    render = std::make_unique<RenderSystem>(engine, *painter);
  }
  void TearDown() override { render.reset(); }

  // Looking along +z (the engine's default), screen up = +y.
  Camera* FrontCamera(Vec3 pos, float size, Color clear = {0, 0, 0, 1}) {
    auto* o = engine.CreateObject("camera");
    o->transform().setLocalPosition(pos);
    auto* c = o->AddComponent<Camera>();
    c->orthographicSize = size;
    c->backgroundColor = clear;
    return c;
  }
  // Looking down the -y axis with +z as screen up, as the board and background cameras do.
  Camera* DownCamera(Vec3 pos, float size, Color clear = {0, 0, 0, 1}) {
    Camera* c = FrontCamera(pos, size, clear);
    c->gameObject()->transform().setLocalEulerAngles({90, 0, 0});
    return c;
  }
  SpriteRenderer* AddSprite(Vec3 pos, std::shared_ptr<Picture> pic, float ppu = 100, Vec3 euler = {}) {
    auto* o = engine.CreateObject("sprite");
    o->transform().setLocalPosition(pos);
    o->transform().setLocalEulerAngles(euler);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::Of(std::move(pic), "s", ppu);
    return r;
  }
  std::shared_ptr<Picture> Frame() {
    render->DrawFrame(engine);
    auto f = painter->ReadFrame();
    EXPECT_NE(f, nullptr);
    return f;
  }
  // Painter pixel under an engine screen point (bottom-left origin).
  static Rgba AtScreenPoint(const Picture& frame, Vec3 screen) {
    return At(frame, static_cast<int>(screen.x), static_cast<int>(frame.height - screen.y));
  }

  Engine engine;
  std::unique_ptr<SdlPainter> painter;
  std::unique_ptr<RenderSystem> render;
};

}  // namespace eng::testing
