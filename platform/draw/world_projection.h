#pragma once
// Where world objects land on the painter for one orthographic camera. Painter pixels have their
// origin at the top-left corner; the engine's screen points at the bottom-left.
#include "platform/core/camera.h"
#include "platform/core/picture.h"
#include "platform/core/renderers.h"
#include "platform/draw/painter.h"

namespace eng {

struct CameraProjection {
  // World point → (painter x, painter y, distance in front of the camera along its forward axis).
  Mat4 worldToPainter;
  Rect viewport;  // in painter pixels, x, y: top-left corner
  Vec3 Apply(Vec3 world) const { return worldToPainter.point(world); }
  // The camera's scale is ignored: only where it is and where it looks count.
  static CameraProjection Of(const Camera& camera, int screenW, int screenH);
};

// The picture corners of a sprite drawn by an object with that world matrix: the sprite lies in
// the object's local x-y plane, its size is its pixels / pixelsPerUnit, its pivot at the origin.
ScreenQuad SpriteQuad(const CameraProjection& p, const Mat4& objectWorld, const Sprite& sprite, bool flipX = false,
                      bool flipY = false);
// A Plane is 10 × 10 units in local x-z (picture top towards +z); a Quad 1 × 1 in local x-y.
ScreenQuad MeshQuad(const CameraProjection& p, const Mat4& objectWorld, MeshRenderer::Shape shape);
// The part of the picture a sprite shows, in picture pixels from the top-left (a sprite's rect
// counts from the picture's lower-left corner, as the engine's rectangles do). Empty: all of it.
Rect SpriteSourceRect(const Sprite& sprite);

}  // namespace eng
