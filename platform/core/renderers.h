#pragma once
// What world objects show: sprites and textured planes. Cameras draw them back to front.
#include <memory>

#include "platform/core/object.h"
#include "platform/core/picture.h"

namespace eng {

// A sprite in the object's local x-y plane, centred on its pivot.
class SpriteRenderer : public Copyable<SpriteRenderer> {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool enabled = true;
  bool flipX = false, flipY = false;
  int sortingOrder = 0;  // breaks ties between sprites at the same depth
};

struct Material {
  std::shared_ptr<Picture> mainTexture;
  Color color = Color::White();
};

// A flat plane of 10 × 10 world units in the object's local x-z plane at scale 1 (the table under
// the board), or a unit quad in the local x-y plane.
class MeshRenderer : public Copyable<MeshRenderer> {
 public:
  enum class Shape { Plane, Quad };
  Shape shape = Shape::Plane;
  std::shared_ptr<Material> material = std::make_shared<Material>();
  bool enabled = true;
  int sortingOrder = 0;
};

}  // namespace eng
