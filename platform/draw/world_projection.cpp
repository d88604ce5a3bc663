/*
 * Turns a camera and an object's world matrix into painter quads: Of builds the world-to-pixel
 * matrix, and the quad functions run four local corners through it. Corners go top-left,
 * top-right, bottom-right, bottom-left of the picture, so a flip shows as swapped corners.
 */
#include "platform/draw/world_projection.h"

namespace eng {

CameraProjection CameraProjection::Of(const Camera& camera, int screenW, int screenH) {
  const Transform& t = camera.gameObject()->transform();
  Mat4 view = Mat4::TRS(t.position(), t.rotation(), {1, 1, 1}).inverse();
  const Rect& vp = camera.viewport;
  float pw = vp.width * screenW, ph = vp.height * screenH;
  // A size of zero or less becomes a tiny positive one, which avoids dividing by zero below.
  float size = camera.orthographicSize > 0 ? camera.orthographicSize : 1e-6f;
  // A viewport 1080 pixels high with size 5 gives 108 pixels per unit.
  float pixelsPerUnit = ph / (2 * size);  // the same across: half width = size × aspect
  // Camera-local (x right, y up) → painter (x right, y down), centred on the viewport.
  Mat4 toPainter;
  toPainter.m[0] = pixelsPerUnit;
  toPainter.m[5] = -pixelsPerUnit;
  toPainter.m[12] = vp.x * screenW + pw / 2;
  // On a screen 1000 high, a viewport with y 0 and height 0.5 is centred at 1000 - 250 = 750.
  toPainter.m[13] = screenH - (vp.y * screenH + ph / 2);
  CameraProjection p;
  p.worldToPainter = toPainter * view;
  p.viewport = {vp.x * screenW, screenH - (vp.y + vp.height) * screenH, pw, ph};
  return p;
}

namespace {

ScreenQuad Project(const CameraProjection& p, const Mat4& world, const Vec3 (&local)[4]) {
  Mat4 m = p.worldToPainter * world;
  ScreenQuad q;
  for (int i = 0; i < 4; ++i) q.corner[i] = m.point(local[i]).xy();
  return q;
}

}  // namespace

ScreenQuad SpriteQuad(const CameraProjection& p, const Mat4& world, const Sprite& s, bool flipX, bool flipY) {
  float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100;
  float w = s.width() / ppu, h = s.height() / ppu;
  // The pivot is a fraction of the size: 0.25 with width 2 puts the edges at -0.5 and 1.5.
  float left = -s.pivot.x * w, right = left + w;
  float bottom = -s.pivot.y * h, top = bottom + h;
  // Swapping edges mirrors the picture inside the same rectangle, not about the pivot.
  if (flipX) std::swap(left, right);
  if (flipY) std::swap(top, bottom);
  const Vec3 local[4] = {{left, top, 0}, {right, top, 0}, {right, bottom, 0}, {left, bottom, 0}};
  return Project(p, world, local);
}

ScreenQuad MeshQuad(const CameraProjection& p, const Mat4& world, MeshRenderer::Shape shape) {
  if (shape == MeshRenderer::Shape::Plane) {
    const Vec3 local[4] = {{-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {-5, 0, -5}};
    return Project(p, world, local);
  }
  const Vec3 local[4] = {{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}};
  return Project(p, world, local);
}

Rect SpriteSourceRect(const Sprite& s) {
  if (s.rect.width <= 0 || s.rect.height <= 0 || !s.picture) return {};
  // With a picture 100 high, a rect at y 10 with height 30 starts at row 60.
  return {s.rect.x, s.picture->height - s.rect.y - s.rect.height, s.rect.width, s.rect.height};
}

}  // namespace eng
