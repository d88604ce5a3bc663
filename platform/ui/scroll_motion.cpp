/*
 * Keeps scrolled content against its view's edges and runs the glide. One function measures the
 * correction, another applies it, and each glide step moves the content first and then clamps it,
 * reading from the correction whether an edge was hit.
 */
#include "platform/ui/scroll_motion.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/ui/widget_parts.h"

namespace eng {

namespace {

constexpr float kStopSpeed = 1;  // canvas units per second

struct Bounds {
  Vec2 min, max;
};

// The content's rectangle seen from the view (the scroll view's own space).
Bounds ContentInView(const ScrollRect& s, const RectTransform& c) {
  // Going through world space lets the content sit at any depth below the view.
  Mat4 toView = s.gameObject()->transform().worldMatrix().inverse() * c.gameObject()->transform().worldMatrix();
  Rect r = c.rect();
  // All four corners are needed because a rotation or negative scale can change which one is the
  // extreme.
  Vec3 p[4] = {toView.point({r.x, r.y, 0}), toView.point({r.x + r.width, r.y, 0}),
               toView.point({r.x, r.y + r.height, 0}), toView.point({r.x + r.width, r.y + r.height, 0})};
  Bounds b{{p[0].x, p[0].y}, {p[0].x, p[0].y}};
  for (const Vec3& q : p) {
    b.min = {std::min(b.min.x, q.x), std::min(b.min.y, q.y)};
    b.max = {std::max(b.max.x, q.x), std::max(b.max.y, q.y)};
  }
  return b;
}

}  // namespace

Vec2 ContentOverflow(const ScrollRect& s) {
  const RectTransform* view = s.gameObject()->rectTransform();
  const RectTransform* content = ContentOf(s);
  if (!content || !view) return {};
  Rect v = view->rect();
  Bounds c = ContentInView(s, *content);
  Vec2 move;
  if (s.vertical) {
    float top = v.y + v.height, bottom = v.y;
    // Content shorter than the view is pinned to the top even when it lies inside. With a view
    // from 0 to 100 and content from -150 to 80, the move is +20.
    if (c.max.y - c.min.y <= v.height || c.max.y < top) move.y = top - c.max.y;
    else if (c.min.y > bottom) move.y = bottom - c.min.y;
  }
  if (s.horizontal) {
    float left = v.x, right = v.x + v.width;
    if (c.max.x - c.min.x <= v.width || c.min.x > left) move.x = left - c.min.x;
    else if (c.max.x < right) move.x = right - c.max.x;
  }
  if (move == Vec2{}) return move;
  // From the view's space into the space the content's anchored position lives in.
  Transform* parent = content->gameObject()->transform().parent();
  // A direct child of the scroll view already has its parent space equal to the view's.
  if (!parent || parent == &s.gameObject()->transform()) return move;
  Mat4 viewToParent = parent->worldMatrix().inverse() * s.gameObject()->transform().worldMatrix();
  // Transformed as a vector, so the parent's offset does not leak into the displacement.
  Vec3 d = viewToParent.vector({move.x, move.y, 0});
  return {d.x, d.y};
}

Vec2 ClampContent(ScrollRect& s) {
  Vec2 move = ContentOverflow(s);
  if (RectTransform* content = ContentOf(s)) content->anchoredPosition += move;
  return move;
}

bool GlideStep(ScrollRect& s, float dt) {
  RectTransform* content = ContentOf(s);
  if (!content || dt <= 0) return false;
  if (!s.horizontal) s.velocity.x = 0;
  if (!s.vertical) s.velocity.y = 0;
  if (!s.inertia || s.velocity.length() < kStopSpeed) {
    s.velocity = {};
    return false;
  }
  content->anchoredPosition += s.velocity * dt;
  // Raising the rate to dt makes the slowdown independent of frame rate: at 0.25, two half-second
  // steps keep 0.5 each, the same as one full second.
  float keep = std::pow(Clamp01(s.decelerationRate), dt);
  s.velocity = s.velocity * keep;
  Vec2 pushed = ClampContent(s);
  // A correction means the edge was passed on that axis; the other axis keeps gliding.
  if (pushed.x != 0) s.velocity.x = 0;
  if (pushed.y != 0) s.velocity.y = 0;
  if (s.velocity.length() < kStopSpeed) s.velocity = {};
  return s.velocity != Vec2{};
}

}  // namespace eng
