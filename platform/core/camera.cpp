/*
 * Converts points between pixels, the camera's viewport and world space for an orthographic view.
 * The viewport form, 0 to 1 across the camera's part of the screen, is the middle step: the screen
 * methods shift and scale by the viewport rectangle and leave rotation and position to the
 * viewport methods. Depth passes through as z and has no effect on x and y.
 */
#include "platform/core/camera.h"

#include "platform/core/engine.h"

namespace eng {

float Camera::pixelWidth() const { return engine().screenWidth() * viewport.width; }
float Camera::pixelHeight() const { return engine().screenHeight() * viewport.height; }
float Camera::aspect() const {
  float h = pixelHeight();
  return h > 0 ? pixelWidth() / h : 1;
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  const Transform& t = gameObject()->transform();
  float halfH = orthographicSize, halfW = orthographicSize * aspect();
  // With size 5 and aspect 0.5, viewport point (1, 0.5) becomes (2.5, 0, z) before the camera's
  // rotation and position apply.
  Vec3 local{(v.x * 2 - 1) * halfW, (v.y * 2 - 1) * halfH, v.z};
  Quat r = t.rotation();
  return t.position() + r.rotate(local);
}

Vec3 Camera::WorldToViewportPoint(Vec3 w) const {
  const Transform& t = gameObject()->transform();
  Vec3 local = t.rotation().inverse().rotate(w - t.position());
  float halfH = orthographicSize, halfW = orthographicSize * aspect();
  return {local.x / halfW * 0.5f + 0.5f, local.y / halfH * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
  float sw = engine().screenWidth(), sh = engine().screenHeight();
  Vec3 v{(s.x - viewport.x * sw) / pixelWidth(), (s.y - viewport.y * sh) / pixelHeight(), s.z};
  return ViewportToWorldPoint(v);
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
  Vec3 v = WorldToViewportPoint(w);
  float sw = engine().screenWidth(), sh = engine().screenHeight();
  return {viewport.x * sw + v.x * pixelWidth(), viewport.y * sh + v.y * pixelHeight(), v.z};
}

Ray Camera::ScreenPointToRay(Vec2 s) const {
  Vec3 origin = ScreenToWorldPoint({s.x, s.y, nearClip});
  // The rays are parallel: only the origin, at the near distance, depends on the pixel.
  return {origin, gameObject()->transform().forward()};
}

}  // namespace eng
