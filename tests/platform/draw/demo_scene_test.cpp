// A small board under the two cameras of the game screen, saved as demo_scene.png in the test's
// working folder (the build folder) so that a person can look at it.
#include <cmath>

#include "draw_fixture.h"
#include "platform/draw/screenshot.h"
#include "platform/res/file_io.h"
#include "platform/res/picture_codec.h"

namespace eng::testing {
namespace {

constexpr int kBackgroundLayer = 8;

void Put(Picture& p, int x, int y, Rgba c) {
  if (x < 0 || y < 0 || x >= p.width || y >= p.height) return;
  uint8_t* px = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
  px[0] = static_cast<uint8_t>(c.r);
  px[1] = static_cast<uint8_t>(c.g);
  px[2] = static_cast<uint8_t>(c.b);
  px[3] = static_cast<uint8_t>(c.a);
}

// Ivory with a darker band on the left and bottom, the tile's thickness seen from above.
std::shared_ptr<Picture> TileBody() {
  auto p = Solid(58, 82, {246, 240, 220, 255});
  for (int y = 0; y < 82; ++y)
    for (int x = 0; x < 58; ++x) {
      if (x < 5 || y >= 77) Put(*p, x, y, {170, 150, 110, 255});
      else if (x == 5 || y == 76 || x == 57 || y == 0) Put(*p, x, y, {120, 110, 90, 255});
    }
  return p;
}

// Dots in a colour per face; the top dot is red so the picture's way up shows.
std::shared_ptr<Picture> Face(int face) {
  auto p = Solid(44, 64, {0, 0, 0, 0});
  const Rgba colours[] = {{30, 110, 60, 255}, {40, 70, 160, 255}, {160, 40, 40, 255}, {120, 60, 140, 255}};
  int dots = face % 4 + 1;
  for (int d = 0; d < dots; ++d) {
    int cy = 12 + d * (40 / std::max(1, dots - 1 + (dots == 1))), cx = 22;
    Rgba c = d == 0 ? Rgba{200, 20, 20, 255} : colours[face % 4];
    for (int y = -6; y <= 6; ++y)
      for (int x = -6; x <= 6; ++x)
        if (x * x + y * y <= 36) Put(*p, cx + x, cy + y, c);
  }
  return p;
}

std::shared_ptr<Picture> Felt() {
  auto p = Solid(64, 64, {0, 0, 0, 255});
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      int v = ((x * 7 + y * 13) % 11) - 5;
      Put(*p, x, y, {20 + v, 100 + y / 2 + v, 50 + v, 255});  // lighter towards the bottom
    }
  return p;
}

using DemoScene = DrawTest;

TEST_F(DemoScene, BoardUnderTheBackgroundAndBoardCameras) {
  const int X = 14, Y = 10;
  struct Spot {
    int f, c, r;
  };
  std::vector<Spot> spots;
  for (int c = 0; c <= 10; c += 2)
    for (int r = 1; r <= 7; r += 2) spots.push_back({0, c, r});
  for (int c = 2; c <= 8; c += 2)
    for (int r = 3; r <= 5; r += 2) spots.push_back({1, c, r});
  spots.push_back({2, 5, 4});

  auto body = Sprite::Of(TileBody(), "body", 10);
  float minX = 1000, maxX = -1000, minZ = 1000, maxZ = -1000;
  int face = 0;
  for (const Spot& s : spots) {
    auto* tile = engine.CreateObject("tile");
    tile->tag = "Tile";
    tile->transform().setLocalPosition(
        {0.3f * s.f + 2.9f * s.c, s.f + 0.1f * (X + Y - s.c - s.r), 0.5f * s.f + 4.1f * s.r});
    tile->transform().setLocalEulerAngles({90, 0, 0});
    auto* b = tile->AddComponent<SpriteRenderer>();
    b->sprite = body;
    auto* faceObj = engine.CreateObject("face", &tile->transform());
    auto* fr = faceObj->AddComponent<SpriteRenderer>();
    fr->sprite = Sprite::Of(Face(face++), "face", 10);
    fr->sortingOrder = 1;
    if (s.f == 0 && s.c != 0 && s.c != 10) b->color = fr->color = {0.75f, 0.75f, 0.75f, 1};  // not free
    if (s.f == 0) {
      minX = std::min(minX, 2.9f * s.c);
      maxX = std::max(maxX, 2.9f * s.c);
      minZ = std::min(minZ, 4.1f * s.r);
      maxZ = std::max(maxZ, 4.1f * s.r);
    }
  }
  // The board camera's framing and the background fitted to it.
  minX -= 1.5f * 2.9f;
  maxX += 1.5f * 2.9f;
  minZ -= 4.1f * 5;
  maxZ += 4.1f * 4;
  const float aspect = 360.0f / 640.0f;
  float size = std::max({40.0f, std::fabs(maxZ - minZ) / 2, std::fabs(maxX - minX) / 2 / aspect});
  Vec3 centre{(minX + maxX) / 2, 0, (minZ + maxZ) / 2};

  Camera* bg = DownCamera(centre + Vec3{0, 100, 0}, size, {0, 0, 0, 1});
  bg->cullingMask = 1u << kBackgroundLayer;
  bg->depth = 0;
  Camera* board = DownCamera(centre + Vec3{0, 50, 0}, size);
  board->cullingMask = ~(1u << kBackgroundLayer);
  board->clearFlags = Camera::Clear::DepthOnly;
  board->depth = 1;
  auto* plane = engine.CreateObject("background");
  plane->layer = kBackgroundLayer;
  plane->transform().setLocalPosition(centre + Vec3{0, -10, 0});
  float s = size * 2 / 10, t = s * aspect;
  plane->transform().setLocalScale({t, 1, s});
  plane->AddComponent<MeshRenderer>()->material->mainTexture = Felt();

  render->DrawFrame(engine);  // as in play: later frames draw from ready-made scaled copies
  std::string error;
  ASSERT_TRUE(SaveScreenshot(engine, *render, "demo_scene.png", &error)) << error;
  auto bytes = ReadFileBytes("demo_scene.png", 1 << 24);
  ASSERT_TRUE(bytes);
  auto shot = DecodePicture(*bytes);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->width, 360);

  // The felt fills the screen; the top tile's face sits where the board camera puts it.
  EXPECT_GT(At(*shot, 2, 2).g, 90);
  EXPECT_GT(At(*shot, 357, 637).g, 110);
  Vec3 top = board->WorldToScreenPoint({0.3f * 2 + 2.9f * 5, 2 + 0.1f * (X + Y - 9), 0.5f * 2 + 4.1f * 4});
  Rgba underTop = AtScreenPoint(*shot, top + Vec3{0, 6, 0});  // between the face's dots: ivory
  EXPECT_GT(underTop.r, 200);
  EXPECT_GT(underTop.b, 180);
}

}  // namespace
}  // namespace eng::testing
