#pragma once
// Orthographic cameras. A camera looks along its forward axis; its up axis is screen up.
#include "platform/core/object.h"

namespace eng {

struct Ray {
  Vec3 origin;
  Vec3 direction;
  Vec3 at(float d) const { return origin + direction * d; }
};

class Camera : public Component {
 public:
  enum class Clear { SolidColor, DepthOnly, Nothing };
  float orthographicSize = 5;  // half the view height in world units
  float depth = 0;             // cameras draw in increasing depth
  unsigned cullingMask = ~0u;  // bit n: draws objects of layer n
  Clear clearFlags = Clear::SolidColor;
  Color backgroundColor{0.05f, 0.25f, 0.1f, 1};
  Rect viewport{0, 0, 1, 1};   // normalised screen rectangle
  float nearClip = 0.3f, farClip = 1000;
  bool enabled = true;

  // Width / height of the part of the screen this camera draws on.
  float aspect() const;
  float pixelWidth() const;
  float pixelHeight() const;
  // Screen points are pixels from the lower-left corner; z is the distance in front of the camera.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewportPoint) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Ray ScreenPointToRay(Vec2 screen) const;
  // World units per screen pixel.
  float unitsPerPixel() const { return 2 * orthographicSize / pixelHeight(); }
};

}  // namespace eng
