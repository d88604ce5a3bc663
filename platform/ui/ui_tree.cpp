/*
 * Flattens the active objects of the enabled root canvases into one list, parents before children,
 * and answers hit tests and lookups from it. Build collects and sorts the canvases; Visit then
 * descends each one, composing transforms into painter pixels, narrowing clips and noting where
 * each subtree ends. Painting reads the list forwards and HitTest backwards, so what is drawn last
 * is hit first. Each Build replaces the lists but keeps the kind cache, so pointers to elements
 * last only until the next one.
 */
#include "platform/ui/ui_tree.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/rect_transform.h"

namespace eng {

// Whether a canvas is enabled does not matter: one below a switched-off canvas is still nested.
bool UiTree::IsRootCanvas(const GameObject& o) {
  if (!o.GetComponent<Canvas>()) return false;
  for (const Transform* p = o.transform().parent(); p; p = p->parent())
    if (p->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

// The answer depends only on the component's concrete type, so the casts run once for a type and
// later builds find it in kinds_. A new kind of widget needs its bit set here before Visit can
// notice it.
unsigned UiTree::KindsOf(const Component& c) {
  const std::type_info* type = &typeid(c);
  for (const auto& [t, k] : kinds_)
    if (t == type) return k;
  unsigned k = 0;
  if (dynamic_cast<const Graphic*>(&c)) k |= kGraphic;
  if (dynamic_cast<const ScrollRect*>(&c)) k |= kScroll;
  if (dynamic_cast<const RectMask*>(&c)) k |= kMask;
  if (dynamic_cast<const Shadow*>(&c)) k |= kShadow;
  if (dynamic_cast<const Outline*>(&c)) k |= kOutline;
  if (dynamic_cast<const InputField*>(&c)) k |= kField;
  if (dynamic_cast<const Canvas*>(&c)) k |= kCanvas;
  // Types with no kind are stored too, as 0, which spares them the casts next time.
  kinds_.emplace_back(type, k);
  return k;
}

void UiTree::Build(Engine& engine, Vec2 screen) {
  screen_ = screen;
  canvases_.clear();
  elements_.clear();
  clips_.clear();
  std::vector<GameObject*> roots;
  for (auto& o : engine.objects()) {
    if (o->destroyed()) continue;
    bool hasCanvas = false;
    // The cached kinds filter out most work before IsRootCanvas climbs the parents.
    for (auto& c : o->components()) hasCanvas = hasCanvas || (KindsOf(*c) & kCanvas);
    if (hasCanvas && IsRootCanvas(*o)) roots.push_back(o.get());
  }
  for (GameObject* r : roots) {
    // Hidden canvases are fitted too, so that their layout is right when they are shown.
    CanvasFrame frame = FitCanvasToScreen(*r, screen);
    auto* canvas = r->GetComponent<Canvas>();
    if (!canvas->enabled || !r->activeInHierarchy()) continue;
    UiCanvasEntry e;
    e.object = r;
    e.canvas = canvas;
    e.frame = frame;
    // Moves the frame's lower-left corner to the origin, scales, and flips y. With scale 2, a root
    // corner at (-400, -300) and a screen 1200 high, that corner lands at (0, 1200) and canvas y
    // 300 at painter y 0.
    e.toPainter = {frame.scale, 0, 0, -frame.scale, -frame.root.x * frame.scale, screen.y + frame.root.y * frame.scale};
    canvases_.push_back(e);
  }
  // Canvases of equal order keep the order of the engine's objects. Sorting must precede Visit,
  // since elements store their canvas as an index into this list.
  std::stable_sort(canvases_.begin(), canvases_.end(), [](const UiCanvasEntry& a, const UiCanvasEntry& b) {
    return a.canvas->sortingOrder < b.canvas->sortingOrder;
  });
  for (int i = 0; i < static_cast<int>(canvases_.size()); ++i) Visit(canvases_[i].object, Mat4{}, true, i, -1);
}

void UiTree::Visit(GameObject* obj, const Mat4& parentToCanvas, bool isRoot, int canvas, int clip) {
  // Leaving here skips the whole subtree, so hidden objects have no entry.
  if (!obj->activeSelf() || obj->destroyed()) return;
  UiElement e;
  e.object = obj;
  e.canvas = canvas;
  e.clip = clip;
  for (auto& comp : obj->components()) {
    Component* c = comp.get();
    unsigned k = KindsOf(*c);
    if (k == 0) continue;
    // The kinds say what each component is, so these casts are plain pointer adjustments.
    if (k & kGraphic) {
      // The first enabled graphic wins, whereas a later enabled shadow or outline replaces an
      // earlier one.
      auto* g = static_cast<Graphic*>(c);
      if (!e.graphic && g->enabled) e.graphic = g;
    }
    if (k & kScroll) {
      e.scroll = static_cast<ScrollRect*>(c);
      e.clipsChildren = true;
    }
    if (k & kMask) e.clipsChildren = true;
    if (k & kShadow) {
      auto* sh = static_cast<Shadow*>(c);
      if (sh->enabled) e.shadow = sh;
    }
    if (k & kOutline) {
      auto* o = static_cast<Outline*>(c);
      if (o->enabled) e.outline = o;
    }
    if (k & kField) e.field = static_cast<InputField*>(c);
    // Nothing has been added to the lists yet, so returning leaves no partial entry.
    if ((k & kCanvas) && !isRoot && !static_cast<Canvas*>(c)->enabled) return;  // a nested canvas switched off hides what it holds
  }
  // Canvas space is the root's own space; below it each element adds its local transform.
  Mat4 toCanvas = isRoot ? Mat4{} : parentToCanvas * obj->transform().localMatrix();
  if (auto* rt = obj->rectTransform()) e.local = rt->rect();
  e.toPainter = canvases_[canvas].toPainter * Affine2::Project(toCanvas);
  int index = static_cast<int>(elements_.size());
  int childClip = clip;
  if (e.clipsChildren) {
    // The clip is the upright box around the element, even when it is rotated, cut down by the
    // clips above it: 50 to 150 inside 0 to 100 leaves 50 to 100. The element itself keeps the
    // outer clip; only its children get the new one.
    Rect own = BoundsOf(QuadOf(e.toPainter, e.local));
    clips_.push_back(clip >= 0 ? Intersect(clips_[clip], own) : own);
    childClip = static_cast<int>(clips_.size()) - 1;
  }
  elements_.push_back(e);  // the list grows under the children: this one is reached by index below
  for (Transform* child : obj->transform().children()) Visit(child->gameObject(), toCanvas, false, canvas, childClip);
  // An element at index 4 with three descendants ends at 8; one without any ends at its own index
  // plus one.
  elements_[index].end = static_cast<int>(elements_.size());
}

const UiElement* UiTree::HitTest(Vec2 p) const {
  for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
    const UiElement& e = *it;
    // Colour is not looked at, so a fully transparent graphic still takes taps.
    if (!e.graphic || !e.graphic->raycastTarget) continue;
    if (e.clip >= 0) {
      const Rect& c = clips_[e.clip];
      if (c.width <= 0 || c.height <= 0 || !c.contains(p)) continue;
    }
    // An element scaled to nothing has no way back from painter pixels. For the others the point
    // is taken into their own space, which tests a rotated element by its true shape.
    if (!e.toPainter.invertible()) continue;
    if (e.local.contains(e.toPainter.inverse().apply(p))) return &e;
  }
  return nullptr;
}

const UiElement* UiTree::Find(const GameObject* object) const {
  for (const UiElement& e : elements_)
    if (e.object == object) return &e;
  return nullptr;
}

// The corners are named in the element's own space, where y goes up; after a rotation the first
// need not be the topmost on screen.
ScreenQuad UiTree::QuadOf(const Affine2& m, Rect r) {
  ScreenQuad q;
  q.corner[0] = m.apply({r.x, r.y + r.height});            // top-left
  q.corner[1] = m.apply({r.x + r.width, r.y + r.height});  // top-right
  q.corner[2] = m.apply({r.x + r.width, r.y});             // bottom-right
  q.corner[3] = m.apply({r.x, r.y});                       // bottom-left
  return q;
}

// Flipping and rotation can make any corner the smallest, so all of them are compared and the size
// is never negative.
Rect UiTree::BoundsOf(const ScreenQuad& q) {
  float x0 = q.corner[0].x, x1 = x0, y0 = q.corner[0].y, y1 = y0;
  for (const Vec2& c : q.corner) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Rectangles that do not meet give a size of zero, not a negative one: 0 to 10 and 20 to 30 yield
// x 20 and width 0.
Rect UiTree::Intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace eng
