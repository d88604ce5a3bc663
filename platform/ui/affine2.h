#pragma once
// A 2D affine map, the form in which the UI keeps an element's "local rectangle to screen pixels"
// transform. The UI is flat, so the orthographic projection of a 3D transform is all it needs.
#include <cmath>

#include "platform/core/math.h"

namespace eng {

struct Affine2 {
  // x' = a x + c y + tx, y' = b x + d y + ty
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2 operator*(const Affine2& o) const {  // this after o
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  float determinant() const { return a * d - b * c; }
  // False when the map squashes everything onto a line or a point (an element scaled to zero).
  bool invertible() const { return std::fabs(determinant()) > 1e-12f; }
  Affine2 inverse() const {
    float det = determinant();
    if (std::fabs(det) <= 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // The x-y part of a 3D transform seen straight on.
  static Affine2 Project(const Mat4& m) { return {m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13]}; }
  static Affine2 Scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
};

}  // namespace eng
