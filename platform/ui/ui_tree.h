#pragma once
// One frame's picture of the UI: every root canvas fitted to the screen, and the elements shown on
// each, in drawing order, with the transform from their own rectangle to screen pixels and the clip
// that cuts them. Drawing walks it forwards, tap tests walk it backwards.
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/object.h"
#include "platform/draw/painter.h"
#include "platform/ui/affine2.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/widgets.h"

namespace eng {

class Engine;

struct UiCanvasEntry {
  GameObject* object = nullptr;
  Canvas* canvas = nullptr;
  CanvasFrame frame;
  Affine2 toPainter;  // canvas space → painter pixels (origin top-left)
};

struct UiElement {
  GameObject* object = nullptr;
  Graphic* graphic = nullptr;  // its first enabled Image or Text, if any
  Shadow* shadow = nullptr;
  Outline* outline = nullptr;
  ScrollRect* scroll = nullptr;
  InputField* field = nullptr;
  Rect local;          // its rectangle in its own space
  Affine2 toPainter;   // its own space → painter pixels
  int canvas = 0;      // index into canvases()
  int clip = -1;       // index into clips() of what cuts it (set by its parents), -1 for none
  int end = 0;         // one past its last descendant in elements()
  bool clipsChildren = false;  // a RectMask or a ScrollRect: its children are cut to its rectangle
};

class UiTree {
 public:
  // Fits every root canvas (an object with a Canvas and no Canvas above it) to the screen, then lists
  // the elements of the active, enabled ones: canvases by sortingOrder (ties in creation order),
  // within a canvas parents before children and children in order. Hidden objects, objects being
  // destroyed and the insides of a disabled nested Canvas are left out.
  void Build(Engine& engine, Vec2 screen);

  const std::vector<UiCanvasEntry>& canvases() const { return canvases_; }
  const std::vector<UiElement>& elements() const { return elements_; }
  const std::vector<Rect>& clips() const { return clips_; }  // painter pixels, already nested
  float screenHeight() const { return screen_.y; }

  // The front-most element under a painter pixel whose graphic takes taps (highest canvas first,
  // within it the last drawn first), respecting clips; null when the point is over no UI.
  const UiElement* HitTest(Vec2 painterPoint) const;
  // The element of an object in this frame's list, or null.
  const UiElement* Find(const GameObject* object) const;

  static ScreenQuad QuadOf(const Affine2& toPainter, Rect local);
  static Rect BoundsOf(const ScreenQuad& q);  // axis-aligned, painter pixels
  static Rect Intersect(Rect a, Rect b);
  static bool IsRootCanvas(const GameObject& o);

 private:
  enum Kind : unsigned { kGraphic = 1, kScroll = 2, kMask = 4, kShadow = 8, kField = 16, kCanvas = 32, kOutline = 64 };
  // What a component is, worked out once per concrete type: the tree meets every component of
  // every shown object each frame, and asking dynamic_cast each time is most of the cost.
  unsigned KindsOf(const Component& c);
  void Visit(GameObject* obj, const Mat4& parentToCanvas, bool isRoot, int canvas, int clip);

  std::vector<std::pair<const std::type_info*, unsigned>> kinds_;

  std::vector<UiCanvasEntry> canvases_;
  std::vector<UiElement> elements_;
  std::vector<Rect> clips_;
  Vec2 screen_;
};

}  // namespace eng
