#pragma once
// The layout rectangle of a UI element: anchors in the parent's rectangle, a pivot, an anchored
// position and a size. Units are canvas units; y grows upwards.
#include "platform/core/object.h"

namespace eng {

class RectTransform : public Copyable<RectTransform> {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  // Anchors at one point (the usual case): the size is sizeDelta itself.
  void SetSize(Vec2 size) { sizeDelta = size - Vec2::Scale(anchorMax - anchorMin, parentSize()); }
  void SetSizeWithCurrentAnchors(Vec2 size) { SetSize(size); }
  Vec2 size() const { return isRoot ? rootSize : sizeDelta + Vec2::Scale(anchorMax - anchorMin, parentSize()); }
  // This element's rectangle in its own local space (the pivot at the origin).
  Rect rect() const;
  // Stretch to fill the parent.
  void Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
  }

  Vec2 parentSize() const;
  Vec2 parentPivot() const;
  // Where the pivot sits in the parent's local space.
  Vec2 localPositionFromAnchored() const;
  void setAnchoredFromLocal(Vec2 local);
  // The four corners in world (canvas) space: lower-left, upper-left, upper-right, lower-right.
  void GetWorldCorners(Vec3 out[4]) const;
  // Whether a point in world (canvas) space lies inside this rectangle.
  bool ContainsWorldPoint(Vec2 p) const;

  // The root of a canvas gets its size from the canvas scaler instead of a parent.
  bool isRoot = false;
  Vec2 rootSize{320, 500};
  float z = 0;
};

}  // namespace eng
