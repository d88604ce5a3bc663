// One game-screen frame in the software renderer at 360 × 640: a background plane, 150 tiles (a
// body and a face sprite each) under the board camera, and 60 UI rectangles drawn as an overlay.
// As in play, the tiles that are not free (two in three here) are tinted grey.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/renderers.h"
#include "platform/draw/render_system.h"
#include "platform/draw/world_drawing.h"

namespace {

using namespace eng;

// An RGBA picture of one base colour with a faint check: bit 3 of red flips every 8 columns and
// bit 3 of green every 8 rows. With transparentCorners, a 6 × 6 block in each corner gets alpha 0;
// all other pixels are opaque.
std::shared_ptr<Picture> Pattern(int w, int h, uint8_t r, uint8_t g, uint8_t b, bool transparentCorners) {
  auto p = Picture::Make(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Four bytes a pixel, row after row; the cast makes the index arithmetic run in size_t.
      uint8_t* px = &p->rgba[(static_cast<size_t>(y) * w + x) * 4];
      // The flip can go either way: 240 becomes 248, while 200, which has the bit set, becomes
      // 192.
      px[0] = static_cast<uint8_t>(r ^ (x & 8));
      px[1] = static_cast<uint8_t>(g ^ (y & 8));
      px[2] = b;
      bool corner = transparentCorners && (x < 6 || x >= w - 6) && (y < 6 || y >= h - 6);
      px[3] = corner ? 0 : 255;
    }
  return p;
}

// Sixty buttons and panels: half plain rectangles, half pictures.
class UiRectangles : public OverlayDrawer {
 public:
  UiRectangles() : button_(Pattern(64, 32, 200, 120, 40, true)) {}
  void DrawOverlay(Engine&, Painter& painter) override {
    for (int i = 0; i < 60; ++i) {
      // Three columns and twenty rows that just fit the 360 × 640 screen: the last column spans
      // 245 to 355, the last row 610 to 638.
      float x = static_cast<float>((i % 3) * 120 + 5), y = static_cast<float>((i / 3) * 32 + 2);
      ScreenQuad q{{{x, y}, {x + 110, y}, {x + 110, y + 28}, {x, y + 28}}};
      if (i % 2)
        painter.DrawSharedPicture(button_, {}, q, Color::White());
      else
        painter.FillQuad(q, {0, 0, 0, 0.4f});
    }
  }

 private:
  std::shared_ptr<Picture> button_;
};

// Members are built in the order they are declared: render takes the engine and *painter, so both
// must stay above it.
struct BoardScene {
  Engine engine;
  std::unique_ptr<SdlPainter> painter = SdlPainter::CreateHeadless(360, 640);
  RenderSystem render{engine, *painter};
  UiRectangles ui;

  BoardScene() {
    engine.SetScreenSize(360, 640);
    render.AddOverlay(&ui);
    auto body = Sprite::Of(Pattern(116, 164, 240, 230, 200, true), "body", 20);
    std::vector<std::shared_ptr<Sprite>> faces;
    // The faces differ only in their red value, f * 6, which reaches 246 and so still fits a byte.
    for (int f = 0; f < 42; ++f)
      faces.push_back(Sprite::Of(Pattern(88, 128, static_cast<uint8_t>(f * 6), 60, 90, true), "face", 20));
    // Floors of 10 × 8, 8 × 6, 4 × 4 and 2 × 3 tiles: 150 in all.
    const int floors[4][2] = {{10, 8}, {8, 6}, {4, 4}, {2, 3}};
    const int X = 24, Y = 18;
    int n = 0;
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    for (int f = 0; f < 4; ++f)
      for (int i = 0; i < floors[f][0]; ++i)
        for (int j = 0; j < floors[f][1]; ++j) {
          // Tiles are two cells wide and deep, and each floor is centred on the lowest one: floor
          // 1 starts at c = 2, r = 3. Floor 3 has an odd number of rows, so its r is even (6, 8,
          // 10) and its tiles lie half a tile off those below.
          int c = 2 * i + (10 - floors[f][0]), r = 2 * j + 1 + (8 - floors[f][1]);
          auto* tile = engine.CreateObject("tile");
          // Height is y: a floor adds 1, and each step in c or r takes away 0.1. On floor 0 the
          // tile at c = 0, r = 1 is at 4.1 and its neighbour at c = 2 is at 3.9, so neighbours
          // never tie in depth.
          tile->transform().setLocalPosition({0.3f * f + 2.9f * c, f + 0.1f * (X + Y - c - r), 0.5f * f + 4.1f * r});
          tile->transform().setLocalEulerAngles({90, 0, 0});
          auto* b = tile->AddComponent<SpriteRenderer>();
          b->sprite = body;
          auto* face = engine.CreateObject("face", &tile->transform())->AddComponent<SpriteRenderer>();
          face->sprite = faces[n % faces.size()];
          // The face is given no offset from the body, so the sorting order is what puts it on
          // top.
          face->sortingOrder = 1;
          // n moves on only here, after it has picked the face. Tiles 0, 3, 6 and so on stay
          // untinted: 50 of the 150.
          if (n++ % 3 != 0) b->color = face->color = {0.7f, 0.7f, 0.7f, 1};
          // Floor 0 is the widest, so it alone sets the bounds.
          if (f == 0) {
            minX = std::min(minX, 2.9f * c), maxX = std::max(maxX, 2.9f * c);
            minZ = std::min(minZ, 4.1f * r), maxZ = std::max(maxZ, 4.1f * r);
          }
        }
    minX -= 4.35f, maxX += 4.35f, minZ -= 20.5f, maxZ += 16.4f;
    float aspect = 360.0f / 640.0f;
    // Half the height the cameras show, at least 40. The width is divided by the aspect to compare
    // it as a height: here the depth needs 47.15 and the width 30.45 / 0.5625, about 54.1, so the
    // width decides.
    float size = std::max({40.0f, (maxZ - minZ) / 2, (maxX - minX) / 2 / aspect});
    Vec3 centre{(minX + maxX) / 2, 0, (minZ + maxZ) / 2};
    auto camera = [&](float height, unsigned mask, Camera::Clear clear, float depth) {
      auto* o = engine.CreateObject("camera");
      o->transform().setLocalPosition(centre + Vec3{0, height, 0});
      o->transform().setLocalEulerAngles({90, 0, 0});
      auto* cam = o->AddComponent<Camera>();
      cam->orthographicSize = size;
      cam->cullingMask = mask;
      cam->clearFlags = clear;
      cam->depth = depth;
    };
    // The lower depth draws first: this camera clears to a colour and sees only layer 8, the
    // background. The next sees every other layer and clears depth alone, so the tiles land over
    // the background.
    camera(100, 1u << 8, Camera::Clear::SolidColor, 0);
    camera(50, ~(1u << 8), Camera::Clear::DepthOnly, 1);
    auto* plane = engine.CreateObject("background");
    plane->layer = 8;
    plane->transform().setLocalPosition(centre + Vec3{0, -10, 0});
    float s = size * 2 / 10;
    plane->transform().setLocalScale({s * aspect, 1, s});
    plane->AddComponent<MeshRenderer>()->material->mainTexture = Pattern(256, 512, 30, 120, 60, false);
  }
};

void BM_BoardFrame(benchmark::State& state) {
  BoardScene scene;
  scene.painter->SetSmoothScaling(state.range(0) != 0);
  for (auto _ : state) {
    scene.render.DrawFrame(scene.engine);
    // SDL queues draw commands; flushing makes this frame's work happen inside the timed pass.
    SDL_RenderFlush(scene.painter->renderer());
  }
  state.counters["sprites"] = scene.render.lastStats().drawn;
}
BENCHMARK(BM_BoardFrame)->Arg(0)->Arg(1)->ArgName("smooth")->Unit(benchmark::kMillisecond);

// The worst case: a pinch changes the tiles' size on screen every frame, so no ready-made scaled
// copy can be reused and every picture is scaled and tinted as it is drawn.
void BM_BoardFrameWhileZooming(benchmark::State& state) {
  BoardScene scene;
  std::vector<Camera*> cameras;
  for (auto& o : scene.engine.objects())
    if (auto* c = o->GetComponent<Camera>()) cameras.push_back(c);
  // Both cameras were given the same size, so the first one's serves for both.
  float base = cameras.front()->orthographicSize;
  int step = 0;
  for (auto _ : state) {
    // Runs from 0.8 to 0.998 of the base in steps of 0.002, then starts over after 100 frames.
    // Both cameras change together, which keeps the background in step with the tiles.
    for (Camera* c : cameras) c->orthographicSize = base * (0.8f + 0.002f * (step % 100));
    ++step;
    scene.render.DrawFrame(scene.engine);
    SDL_RenderFlush(scene.painter->renderer());
  }
}
BENCHMARK(BM_BoardFrameWhileZooming)->Unit(benchmark::kMillisecond);

// Only gathering, sorting and projecting: drawing into a painter that does nothing.
class NullPainter : public Painter {
 public:
  // The same size as the real painter, so the projection works on the same screen.
  int width() const override { return 360; }
  int height() const override { return 640; }
  void Clear(Color) override {}
  void DrawPicture(const Picture&, Rect, const ScreenQuad&, Color) override {}
  void FillQuad(const ScreenQuad&, Color) override {}
  void PushClip(Rect) override {}
  void PopClip() override {}
};

void BM_GatherSortProject(benchmark::State& state) {
  BoardScene scene;
  NullPainter null;
  // Calls DrawWorld directly, not scene.render, where the overlay was added.
  for (auto _ : state) benchmark::DoNotOptimize(DrawWorld(scene.engine, null));
}
BENCHMARK(BM_GatherSortProject)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
