#include "platform/core/physics.h"

#include <cmath>
#include <limits>

#include "platform/core/engine.h"

namespace eng {

// Ray against an axis-aligned box in the collider's local space (slab test); the distance is
// measured in world units along the world ray.
static std::optional<float> HitBox(const BoxCollider& box, const Ray& worldRay) {
  Mat4 world = box.gameObject()->transform().worldMatrix();
  Mat4 inv = world.inverse();
  Vec3 o = inv.point(worldRay.origin);
  Vec3 d = inv.vector(worldRay.direction);
  Vec3 lo = box.center - box.size * 0.5f, hi = box.center + box.size * 0.5f;
  float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
  const float oa[3] = {o.x, o.y, o.z}, da[3] = {d.x, d.y, d.z}, la[3] = {lo.x, lo.y, lo.z}, ha[3] = {hi.x, hi.y, hi.z};
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(da[i]) < 1e-12f) {
      if (oa[i] < la[i] || oa[i] > ha[i]) return std::nullopt;
      continue;
    }
    float t1 = (la[i] - oa[i]) / da[i], t2 = (ha[i] - oa[i]) / da[i];
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return std::nullopt;
  }
  if (tmax < 0) return std::nullopt;
  float t = tmin >= 0 ? tmin : 0;  // local t equals world t: d is the local image of the world direction
  return t;
}

std::optional<RaycastHit> Raycast(const Engine& engine, const Ray& ray, float maxDistance) {
  Ray r{ray.origin, ray.direction.normalized()};
  std::optional<RaycastHit> best;
  for (auto& o : engine.objects()) {
    if (o->destroyed() || !o->activeInHierarchy()) continue;
    for (auto* box : o->GetComponents<BoxCollider>()) {
      if (!box->enabled) continue;
      auto t = HitBox(*box, r);
      if (!t || *t > maxDistance) continue;
      if (!best || *t < best->distance) best = RaycastHit{box, o.get(), r.at(*t), *t};
    }
  }
  return best;
}

}  // namespace eng
