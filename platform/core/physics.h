#pragma once
// Box colliders and ray casts.
#include <optional>

#include "platform/core/camera.h"
#include "platform/core/object.h"

namespace eng {

class BoxCollider : public Copyable<BoxCollider> {
 public:
  Vec3 center;
  Vec3 size{1, 1, 1};
  bool enabled = true;
};

struct RaycastHit {
  BoxCollider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Vec3 point;
  float distance = 0;
  const std::string& tag() const { return gameObject->tag; }
};

// The nearest enabled collider of an active object along the ray, within maxDistance.
std::optional<RaycastHit> Raycast(const Engine& engine, const Ray& ray, float maxDistance);

}  // namespace eng
