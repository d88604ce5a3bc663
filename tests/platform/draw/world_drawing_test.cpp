#include "platform/draw/world_drawing.h"

#include "draw_fixture.h"

namespace eng::testing {
namespace {

using WorldDrawing = DrawTest;

TEST_F(WorldDrawing, SpriteLandsWhereTheCameraSaysItsPointIs) {
  Camera* cam = FrontCamera({0, 0, -10}, 5);  // 64 pixels per unit on a 640-pixel-high screen
  Vec3 where{1.25f, 2.5f, 0};
  AddSprite(where, Solid(64, 64, kRed), 64);  // one unit square, centred
  auto f = Frame();
  Vec3 s = cam->WorldToScreenPoint(where);
  EXPECT_EQ(AtScreenPoint(*f, s), kRed);
  EXPECT_EQ(AtScreenPoint(*f, s + Vec3{28, 28, 0}), kRed);
  EXPECT_EQ(AtScreenPoint(*f, s + Vec3{36, 0, 0}), kBlack);
  EXPECT_EQ(AtScreenPoint(*f, s + Vec3{0, 36, 0}), kBlack);
  // Painter rows count from the top: a point high on the screen is a low row.
  EXPECT_LT(f->height - s.y, f->height / 2);
}

TEST_F(WorldDrawing, PivotPlacesTheSpriteCorner) {
  Camera* cam = FrontCamera({0, 0, -10}, 5);
  auto* r = AddSprite({0, 0, 0}, Solid(64, 64, kRed), 64);
  r->sprite->pivot = {0, 0};  // the object's point is the lower-left corner
  auto f = Frame();
  Vec3 s = cam->WorldToScreenPoint({0, 0, 0});
  EXPECT_EQ(AtScreenPoint(*f, s + Vec3{5, 5, 0}), kRed);
  EXPECT_EQ(AtScreenPoint(*f, s + Vec3{-5, 5, 0}), kBlack);
  EXPECT_EQ(AtScreenPoint(*f, s + Vec3{5, -5, 0}), kBlack);
}

TEST_F(WorldDrawing, TileLyingOnTheTableFacesTheCameraAboveWithItsTopAwayFromThePlayer) {
  Camera* cam = DownCamera({10, 50, 20}, 10);
  Vec3 tile{12.2f, 3.1f, 13.3f};
  AddSprite(tile, TopBottom(58, 82, kBlue, kRed), 10, {90, 0, 0});
  auto f = Frame();
  Vec3 s = cam->WorldToScreenPoint(tile);
  EXPECT_EQ(AtScreenPoint(*f, s + Vec3{0, 8, 0}), kBlue);  // the picture's top is screen up (+z)
  EXPECT_EQ(AtScreenPoint(*f, s - Vec3{0, 8, 0}), kRed);
  // The world point at the picture's top edge is where the camera puts it.
  Vec3 topEdge = cam->WorldToScreenPoint(tile + Vec3{0, 0, 4.1f});
  EXPECT_EQ(AtScreenPoint(*f, topEdge - Vec3{0, 2, 0}), kBlue);
  EXPECT_EQ(AtScreenPoint(*f, topEdge + Vec3{0, 2, 0}), kBlack);
}

TEST_F(WorldDrawing, HigherTileCoversLowerOneWhateverTheOrderOfCreation) {
  DownCamera({0, 50, 0}, 10);
  AddSprite({0, 1.1f, 0}, Solid(40, 40, kBlue), 10, {90, 0, 0});  // floor 1, made first
  AddSprite({0.3f, 0.1f, 0.5f}, Solid(40, 40, kRed), 10, {90, 0, 0});
  auto f = Frame();
  EXPECT_EQ(At(*f, 180, 320), kBlue);
}

TEST_F(WorldDrawing, TiesGoBySortingOrderThenAge) {
  FrontCamera({0, 0, -10}, 5);
  auto* high = AddSprite({0, 0, 0}, Solid(64, 64, kBlue), 64);
  high->sortingOrder = 1;
  AddSprite({0, 0, 0}, Solid(64, 64, kRed), 64);
  AddSprite({1, 0, 0}, Solid(64, 64, kRed), 64);
  AddSprite({1, 0, 0}, Solid(64, 64, kGreen), 64);  // younger, same order: on top
  auto f = Frame();
  EXPECT_EQ(At(*f, 180, 320), kBlue);
  EXPECT_EQ(At(*f, 180 + 64, 320), kGreen);
}

TEST_F(WorldDrawing, CullingMasksChooseWhichCameraDrawsWhat) {
  Camera* board = FrontCamera({0, 0, -10}, 5);
  board->cullingMask = ~(1u << 8);
  auto* onBackgroundLayer = AddSprite({0, 0, 0}, Solid(64, 64, kRed), 64);
  onBackgroundLayer->gameObject()->layer = 8;
  AddSprite({2, 0, 0}, Solid(64, 64, kBlue), 64);
  auto f = Frame();
  EXPECT_EQ(At(*f, 180, 320), kBlack);
  EXPECT_EQ(At(*f, 180 + 128, 320), kBlue);

  board->cullingMask = 1u << 8;
  f = Frame();
  EXPECT_EQ(At(*f, 180, 320), kRed);
  EXPECT_EQ(At(*f, 180 + 128, 320), kBlack);
}

TEST_F(WorldDrawing, DepthOnlyCameraKeepsWhatTheOneBeforeDrewAndSolidColourWipesIt) {
  Camera* back = FrontCamera({0, 0, -10}, 5, {0, 1, 0, 1});
  back->cullingMask = 1u << 8;
  back->depth = -1;
  AddSprite({0, 0, 0}, Solid(64, 64, kRed), 64)->gameObject()->layer = 8;
  Camera* front = FrontCamera({0, 0, -10}, 5);
  front->cullingMask = 1u;
  front->clearFlags = Camera::Clear::DepthOnly;
  AddSprite({2, 0, 0}, Solid(64, 64, kBlue), 64);
  auto f = Frame();
  EXPECT_EQ(At(*f, 180, 320), kRed);
  EXPECT_EQ(At(*f, 180 + 128, 320), kBlue);
  EXPECT_EQ(At(*f, 5, 5), kGreen);

  front->clearFlags = Camera::Clear::SolidColor;
  front->backgroundColor = {1, 1, 1, 1};
  f = Frame();
  EXPECT_EQ(At(*f, 180, 320), kWhite);
  EXPECT_EQ(At(*f, 180 + 128, 320), kBlue);
}

TEST_F(WorldDrawing, ViewportLimitsClearAndDrawing) {
  Camera* cam = FrontCamera({0, 0, -10}, 5, {0, 1, 0, 1});
  cam->viewport = {0, 0.5f, 1, 0.5f};  // the upper half of the screen
  AddSprite({0, 0, 0}, Solid(2000, 2000, kRed), 64);  // far larger than the view
  auto f = Frame();
  EXPECT_EQ(At(*f, 180, 100), kRed);
  EXPECT_EQ(At(*f, 180, 500), kBlack);
  // Its centre is the centre of the upper half.
  Vec3 s = cam->WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(s.y, 480, 0.01);
}

TEST_F(WorldDrawing, InactiveObjectsDisabledRenderersAndCamerasDrawNothing) {
  Camera* cam = FrontCamera({0, 0, -10}, 5, {0, 1, 0, 1});
  auto* a = AddSprite({0, 0, 0}, Solid(64, 64, kRed), 64);
  auto* parent = engine.CreateObject("parent");
  a->gameObject()->transform().SetParent(&parent->transform());
  parent->SetActive(false);
  auto* b = AddSprite({2, 0, 0}, Solid(64, 64, kRed), 64);
  b->enabled = false;
  auto f = Frame();
  EXPECT_EQ(At(*f, 180, 320), kGreen);
  EXPECT_EQ(At(*f, 180 + 128, 320), kGreen);
  cam->enabled = false;
  f = Frame();
  EXPECT_EQ(At(*f, 180, 320), kBlack);
}

TEST_F(WorldDrawing, TintMultipliesColourAndAlpha) {
  FrontCamera({0, 0, -10}, 5, {0, 1, 0, 1});
  AddSprite({-2, 0, 0}, Solid(64, 64, kWhite), 64)->color = {1, 0, 0, 1};
  AddSprite({0, 0, 0}, Solid(64, 64, kWhite), 64)->color = {0, 0, 1, 0.5f};
  AddSprite({2, 0, 0}, Solid(64, 64, {255, 0, 0, 128}), 64)->color = {1, 1, 1, 0.5f};
  // Rotated, so the tint goes through the triangle path.
  AddSprite({0, 2, 0}, Solid(64, 64, kWhite), 64, {0, 0, 30})->color = {0, 0, 1, 1};
  auto f = Frame();
  EXPECT_EQ(At(*f, 180 - 128, 320), kRed);
  Rgba half = At(*f, 180, 320);  // half blue over green
  EXPECT_NEAR(half.b, 128, 3);
  EXPECT_NEAR(half.g, 127, 3);
  EXPECT_EQ(half.r, 0);
  Rgba quarter = At(*f, 180 + 128, 320);  // a quarter red over green
  EXPECT_NEAR(quarter.r, 64, 3);
  EXPECT_NEAR(quarter.g, 191, 3);
  EXPECT_EQ(At(*f, 180, 320 - 128), kBlue);
}

TEST_F(WorldDrawing, FlippedSpriteShowsItsPictureMirrored) {
  FrontCamera({0, 0, -10}, 5);
  auto* r = AddSprite({0, 0, 0}, TopBottom(64, 64, kBlue, kRed), 64);
  r->flipY = true;
  auto f = Frame();
  EXPECT_EQ(At(*f, 180, 320 - 16), kRed);
  EXPECT_EQ(At(*f, 180, 320 + 16), kBlue);
}

TEST_F(WorldDrawing, SpriteRectCountsFromThePicturesLowerLeft) {
  FrontCamera({0, 0, -10}, 5);
  auto* r = AddSprite({0, 0, 0}, TopBottom(64, 64, kBlue, kRed), 64);
  r->sprite->rect = {0, 0, 64, 32};  // the lower half of the picture
  auto f = Frame();
  EXPECT_EQ(At(*f, 180, 320), kRed);
  EXPECT_EQ(At(*f, 180, 320 - 12), kRed);
  EXPECT_EQ(At(*f, 180, 320 - 20), kBlack);  // the sprite is only half a unit high
}

TEST_F(WorldDrawing, BackgroundPlaneScaledToTheFramingCoversExactlyTheView) {
  // The board camera's framing: size S; the plane is 10 units at scale 1, so s = S·2/10 and
  // t = s·aspect fill the view of a camera of the same size looking down on it.
  const float size = 37.5f, aspect = 360.0f / 640.0f;
  DownCamera({14, 40, 22}, size, {0, 1, 0, 1});
  auto* plane = engine.CreateObject("background");
  plane->transform().setLocalPosition({14, -1, 22});
  auto* mesh = plane->AddComponent<MeshRenderer>();
  mesh->material->mainTexture = TopBottom(64, 64, kBlue, kRed);
  float s = size * 2 / 10, t = s * aspect;
  plane->transform().setLocalScale({t, 1, s});
  auto f = Frame();
  EXPECT_EQ(At(*f, 0, 0), kBlue);
  EXPECT_EQ(At(*f, 359, 0), kBlue);
  EXPECT_EQ(At(*f, 0, 639), kRed);
  EXPECT_EQ(At(*f, 359, 639), kRed);

  plane->transform().setLocalScale({t * 0.98f, 1, s * 0.98f});
  f = Frame();
  EXPECT_EQ(At(*f, 0, 0), kGreen);
  EXPECT_EQ(At(*f, 359, 639), kGreen);
  EXPECT_EQ(At(*f, 180, 20), kBlue);
}

TEST_F(WorldDrawing, QuadWithoutTextureIsItsMaterialColour) {
  FrontCamera({0, 0, -10}, 5);
  auto* o = engine.CreateObject("quad");
  o->transform().setLocalScale({2, 2, 1});
  auto* mesh = o->AddComponent<MeshRenderer>();
  mesh->shape = MeshRenderer::Shape::Quad;
  mesh->material->color = {0, 0, 1, 1};
  auto f = Frame();
  EXPECT_EQ(At(*f, 180 + 60, 320 - 60), kBlue);
  EXPECT_EQ(At(*f, 180 + 68, 320), kBlack);
}

}  // namespace
}  // namespace eng::testing
