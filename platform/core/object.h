#pragma once
// Game objects: a name, a tag, an active flag, a transform in a hierarchy, and components.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/math.h"

namespace eng {

class Engine;
class GameObject;
class Behaviour;
class RectTransform;

class Component {
 public:
  virtual ~Component() = default;
  GameObject* gameObject() const { return gameObject_; }
  Engine& engine() const;
  // A copy for cloning a whole object (a button copied into a popup, say). Components that
  // cannot be copied return null and are left out of the copy.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }

 private:
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
};

// Helper base for components that copy member by member.
template <class Derived, class Base = Component>
class Copyable : public Base {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return owner_; }
  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(i); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  // keepWorld: the object stays where it is in the world (its local values change).
  void SetParent(Transform* parent, bool keepWorld = false);
  Transform* Find(const std::string& childName) const;  // direct children only, inactive ones included

  // For an object with a RectTransform, the local position follows its anchored position.
  Vec3 localPosition() const;
  void setLocalPosition(Vec3 p);
  Quat localRotation() const { return rotation_; }
  void setLocalRotation(Quat q) { rotation_ = q; }
  void setLocalEulerAngles(Vec3 deg) { rotation_ = Quat::Euler(deg.x, deg.y, deg.z); }
  Vec3 localScale() const { return scale_; }
  void setLocalScale(Vec3 s) { scale_ = s; }

  Mat4 localMatrix() const { return Mat4::TRS(localPosition(), rotation_, scale_); }
  Mat4 worldMatrix() const;
  Vec3 position() const { return worldMatrix().translation(); }
  void setPosition(Vec3 world);
  Quat rotation() const;
  void Translate(Vec3 delta, bool selfSpace = true);  // along its own axes, or world axes

  Vec3 right() const { return rotation().rotate({1, 0, 0}); }
  Vec3 up() const { return rotation().rotate({0, 1, 0}); }
  Vec3 forward() const { return rotation().rotate({0, 0, 1}); }

  RectTransform* rect() const { return rect_; }

 private:
  friend class GameObject;
  friend class RectTransform;
  friend class Engine;
  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 position_;
  Quat rotation_;
  Vec3 scale_{1, 1, 1};
  RectTransform* rect_ = nullptr;
};

class GameObject {
 public:
  GameObject(Engine* engine, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Engine& engine() const { return *engine_; }
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;  // cameras draw the layers in their culling mask

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  RectTransform* rectTransform() const { return transform_.rect_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool destroyed() const { return destroyPending_; }
  bool kept() const { return kept_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Hierarchy order: this object first, then each child's subtree in child order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    Walk(includeInactive, [&](const GameObject& o) {
      if (!found) found = o.GetComponent<T>();
      return !found;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    Walk(includeInactive, [&](const GameObject& o) {
      for (auto* t : o.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  const std::vector<Behaviour*>& behaviours() const { return behaviours_; }

  // Depth-first over this object and its descendants; visit returns false to stop.
  template <class F>
  bool Walk(bool includeInactive, F&& visit) const {
    if (!includeInactive && !active_) return true;
    if (!visit(*this)) return false;
    for (Transform* c : transform_.children_)
      if (!c->owner_->Walk(includeInactive, visit)) return false;
    return true;
  }
  // Finds a descendant by name (any depth, hierarchy order, inactive ones included).
  GameObject* FindDescendant(const std::string& childName) const;

 private:
  friend class Engine;
  // fresh: a new component (a RectTransform takes over the current local position);
  // false for a copied one, which brings its own values.
  void Attach(std::unique_ptr<Component> c, bool fresh = true);
  Engine* engine_;
  Transform transform_;
  bool active_ = true;
  bool kept_ = false;
  bool destroyPending_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Behaviour*> behaviours_;
};

}  // namespace eng
