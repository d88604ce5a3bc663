/*
 * Keeps the object tree consistent and converts positions between local, world and anchored form.
 * Each link is stored twice, as parent_ in the child and as an entry in the parent's children_, so
 * both sides must change together. World matrices are worked out anew up the parent chain on each
 * call, so moving a parent needs no update of its children. Once a RectTransform is attached, it
 * holds the position in place of position_.
 */
#include "platform/core/object.h"

#include <algorithm>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/rect_transform.h"

namespace eng {

// Valid only after Attach has set gameObject_; a component's constructor runs before that.
Engine& Component::engine() const { return gameObject_->engine(); }

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& v = parent_->children_;
  return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& v = parent_->children_;
  v.erase(std::find(v.begin(), v.end(), this));
  // Clamped after the removal, so the index counts the remaining siblings and a huge one means
  // last. Moving A to 1 in A, B, C leaves B, C and then gives B, A, C.
  index = std::clamp(index, 0, static_cast<int>(v.size()));
  v.insert(v.begin() + index, this);
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == parent_) return;
  for (Transform* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Taken before the links change, since worldMatrix follows parent_.
  Mat4 world = worldMatrix();
  if (parent_) {
    auto& v = parent_->children_;
    v.erase(std::find(v.begin(), v.end(), this));
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorld) {
    // Only the position is carried over; local rotation and scale stay as they were. A world x of
    // 12 under an unrotated, unscaled parent at x = 10 becomes local x = 2.
    Mat4 local = (parent_ ? parent_->worldMatrix().inverse() : Mat4{}) * world;
    setLocalPosition(local.translation());
  }
}

Transform* Transform::Find(const std::string& childName) const {
  for (Transform* c : children_)
    if (c->owner_->name == childName) return c;
  return nullptr;
}

Vec3 Transform::localPosition() const {
  if (rect_) {
    Vec2 p = rect_->localPositionFromAnchored();
    return {p.x, p.y, rect_->z};
  }
  return position_;
}

void Transform::setLocalPosition(Vec3 p) {
  if (rect_) {
    rect_->setAnchoredFromLocal({p.x, p.y});
    rect_->z = p.z;
    return;
  }
  position_ = p;
}

Mat4 Transform::worldMatrix() const {
  Mat4 local = localMatrix();
  return parent_ ? parent_->worldMatrix() * local : local;
}

void Transform::setPosition(Vec3 world) {
  Vec3 local = parent_ ? parent_->worldMatrix().inverse().point(world) : world;
  setLocalPosition(local);
}

// Built from the quaternions alone, so scale in the chain has no influence.
Quat Transform::rotation() const { return parent_ ? parent_->rotation() * rotation_ : rotation_; }

void Transform::Translate(Vec3 delta, bool selfSpace) {
  Vec3 worldDelta = selfSpace ? rotation().rotate(delta) : delta;
  setPosition(position() + worldDelta);
}

GameObject::GameObject(Engine* engine, std::string n) : name(std::move(n)), engine_(engine), transform_(this) {}

GameObject::~GameObject() {
  if (transform_.parent_) {
    auto& v = transform_.parent_->children_;
    v.erase(std::remove(v.begin(), v.end(), &transform_), v.end());
  }
  // Children are not destroyed with their parent: they become roots, with no pointer left to this
  // object.
  for (Transform* c : transform_.children_) c->parent_ = nullptr;
}

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent_)
    if (!t->owner_->active_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  // Under an inactive ancestor nothing wakes yet. The flag has to be set before this test, because
  // activeInHierarchy reads it too.
  if (active && activeInHierarchy()) engine_->AwakeTree(this);
}

void GameObject::Attach(std::unique_ptr<Component> c, bool fresh) {
  c->gameObject_ = this;
  if (auto* r = dynamic_cast<RectTransform*>(c.get())) {
    // The first RectTransform stays in charge of the position; a later one is stored as an
    // ordinary component.
    if (!transform_.rect_) {
      Vec3 p = transform_.position_;
      transform_.rect_ = r;
      if (fresh) {
        r->anchoredPosition = {p.x, p.y};
        r->z = p.z;
      }
    }
  }
  // The plain pointer is taken before the move below; components_ remains the owner.
  if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours_.push_back(b);
  components_.push_back(std::move(c));
  engine_->OnComponentAdded(this);
}

GameObject* GameObject::FindDescendant(const std::string& childName) const {
  GameObject* found = nullptr;
  for (Transform* c : transform_.children_) {
    // Starts at the children, so this object's own name never matches. Returning false ends the
    // walk at the first hit.
    c->owner_->Walk(true, [&](const GameObject& o) {
      if (o.name == childName) found = const_cast<GameObject*>(&o);
      return !found;
    });
    if (found) break;
  }
  return found;
}

Vec2 RectTransform::parentSize() const {
  if (isRoot) return {0, 0};
  Transform* p = gameObject()->transform().parent();
  if (p && p->rect()) return p->rect()->size();
  return {0, 0};
}

Vec2 RectTransform::parentPivot() const {
  Transform* p = gameObject()->transform().parent();
  if (p && p->rect()) return p->rect()->pivot;
  return {0.5f, 0.5f};
}

Rect RectTransform::rect() const {
  Vec2 s = isRoot ? rootSize : size();
  // Relative to the pivot, which is the local origin: size 200 x 100 with a centred pivot gives
  // (-100, -50, 200, 100).
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec2 RectTransform::localPositionFromAnchored() const {
  if (isRoot) return anchoredPosition;
  Vec2 ps = parentSize();
  // The pivot picks a point between the anchors, as a fraction of the parent. With both anchors at
  // x = 1, a centred parent pivot and a parent width of 200, the offset is (1 - 0.5) * 200 = 100,
  // so an anchored x of -10 is local 90.
  Vec2 ref{Lerp(anchorMin.x, anchorMax.x, pivot.x), Lerp(anchorMin.y, anchorMax.y, pivot.y)};
  return anchoredPosition + Vec2::Scale(ref - parentPivot(), ps);
}

void RectTransform::setAnchoredFromLocal(Vec2 local) {
  if (isRoot) {
    anchoredPosition = local;
    return;
  }
  Vec2 ps = parentSize();
  // Must match the reference point in localPositionFromAnchored, or setting a position and reading
  // it back would disagree.
  Vec2 ref{Lerp(anchorMin.x, anchorMax.x, pivot.x), Lerp(anchorMin.y, anchorMax.y, pivot.y)};
  anchoredPosition = local - Vec2::Scale(ref - parentPivot(), ps);
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
  Rect r = rect();
  Mat4 w = gameObject()->transform().worldMatrix();
  // Corner order is lower left, upper left, upper right, lower right, as seen in local space.
  out[0] = w.point({r.x, r.y, 0});
  out[1] = w.point({r.x, r.y + r.height, 0});
  out[2] = w.point({r.x + r.width, r.y + r.height, 0});
  out[3] = w.point({r.x + r.width, r.y, 0});
}

bool RectTransform::ContainsWorldPoint(Vec2 p) const {
  // The test is made in local space, so a rectangle turned about z or scaled still works; the
  // resulting local z is ignored.
  Vec3 local = gameObject()->transform().worldMatrix().inverse().point({p.x, p.y, 0});
  return rect().contains({local.x, local.y});
}

}  // namespace eng
