// Touches over the UI: capture, button presses and clicks, scroll drags and their glide.
#include <algorithm>

#include "platform/ui/scroll_motion.h"
#include "platform/ui/ui_system.h"

namespace eng {

namespace {

// The nearest component of type T on the object or above it, up to its canvas root.
template <class T>
T* NearestAbove(GameObject* o) {
  for (Transform* t = o ? &o->transform() : nullptr; t; t = t->parent()) {
    if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    if (UiTree::IsRootCanvas(*t->gameObject())) break;
  }
  return nullptr;
}

// The nearest button takes the tap; a switched-off one swallows it.
Button* PressableAbove(GameObject* o) {
  Button* b = NearestAbove<Button>(o);
  return b && b->interactable ? b : nullptr;
}

}  // namespace

void UiSystem::RouteTouches() {
  routing_ = true;
  const std::vector<Touch> touches = engine_.input().allTouches();
  for (const Touch& t : touches) {
    switch (t.phase) {
      case TouchPhase::Began: TouchBegan(t); break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary: TouchHeld(t); break;
      case TouchPhase::Ended: TouchEnded(t, true); break;
      case TouchPhase::Canceled: TouchEnded(t, false); break;
    }
  }
  // A finger the input no longer knows (its touches were cleared) releases what it held.
  std::erase_if(presses_, [&](const Press& p) {
    bool gone = std::none_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == p.finger; });
    if (gone && p.button) p.button->pressed = false;
    if (gone && p.scroll) p.scroll->dragging = false;
    return gone;
  });
  routing_ = false;
}

Button* UiSystem::ButtonAt(Vec2 painterPoint) const {
  const UiElement* hit = tree_.HitTest(painterPoint);
  return hit ? PressableAbove(hit->object) : nullptr;
}

void UiSystem::TouchBegan(const Touch& t) {
  Vec2 at = ToPainter(t.position);
  const UiElement* hit = tree_.HitTest(at);
  InputField* field = hit ? NearestAbove<InputField>(hit->object) : nullptr;
  if (focused_ && focused_ != field) Unfocus();
  if (!hit) return;  // not over the UI: the touch stays with the game
  engine_.input().Capture(t.fingerId);
  std::erase_if(presses_, [&](const Press& p) { return p.finger == t.fingerId; });
  Press p;
  p.finger = t.fingerId;
  p.start = at;
  if (Button* b = PressableAbove(hit->object)) {
    p.button = b;
    p.buttonObject = b->gameObject();
    b->pressed = true;
  }
  if (ScrollRect* s = NearestAbove<ScrollRect>(hit->object); s && ContentOf(*s)) {
    p.scroll = s;
    p.scrollObject = s->gameObject();
    // A finger on a gliding view stops it.
    s->velocity = {};
    std::erase_if(glides_, [&](const Glide& g) { return g.scroll == s; });
  }
  presses_.push_back(p);
  if (field) Focus(field);
}

void UiSystem::BeginDrag(Press& p, Vec2 at) {
  RectTransform* content = ContentOf(*p.scroll);
  if (!content) return;
  p.dragging = true;
  p.scroll->dragging = true;
  if (p.button) p.button->pressed = false;  // a drag is not a tap
  p.button = nullptr;
  p.buttonObject = nullptr;
  p.start = at;
  p.contentStart = content->anchoredPosition;
  p.lastTarget = p.contentStart;
  // Finger movement is measured in the space the content's anchored position lives in.
  Transform* parent = content->gameObject()->transform().parent();
  const UiElement* pe = parent ? tree_.Find(parent->gameObject()) : nullptr;
  p.contentParentToPainter = pe ? pe->toPainter : Affine2{};
}

void UiSystem::TouchHeld(const Touch& t) {
  auto it = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.finger == t.fingerId; });
  if (it == presses_.end()) return;
  Press& p = *it;
  Vec2 at = ToPainter(t.position);
  if (p.scroll && !p.dragging && Vec2::Distance(at, p.start) > kDragThresholdPixels) BeginDrag(p, at);
  if (p.dragging && p.scroll) {
    RectTransform* content = ContentOf(*p.scroll);
    if (!content || !p.contentParentToPainter.invertible()) return;
    Vec2 moved = p.contentParentToPainter.inverse().applyVector(at - p.start);
    Vec2 target = p.contentStart + moved;
    Vec2 pos = content->anchoredPosition;
    if (p.scroll->horizontal) pos.x = target.x;
    if (p.scroll->vertical) pos.y = target.y;
    content->anchoredPosition = pos;
    ClampContent(*p.scroll);
    // The release speed: the finger's recent speed, smoothed over about a tenth of a second.
    float dt = engine_.time().deltaTime();
    if (dt > 0) {
      Vec2 now = (target - p.lastTarget) / dt;
      if (!p.scroll->horizontal) now.x = 0;
      if (!p.scroll->vertical) now.y = 0;
      float k = std::min(1.0f, dt * 10);
      p.scroll->velocity = p.scroll->velocity + (now - p.scroll->velocity) * k;
    }
    p.lastTarget = target;
    return;
  }
  if (p.button) p.button->pressed = ButtonAt(at) == p.button;
}

void UiSystem::TouchEnded(const Touch& t, bool mayClick) {
  auto it = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.finger == t.fingerId; });
  if (it == presses_.end()) return;
  Press p = *it;
  presses_.erase(it);
  if (p.dragging && p.scroll) {
    p.scroll->dragging = false;
    if (p.scroll->inertia && p.scroll->velocity != Vec2{}) glides_.push_back({p.scrollObject, p.scroll});
    else p.scroll->velocity = {};
    return;
  }
  if (!p.button) return;
  p.button->pressed = false;
  if (mayClick && ButtonAt(ToPainter(t.position)) == p.button) clicks_.push_back({p.buttonObject, p.button});
}

void UiSystem::RunPendingCalls() {
  // Entries of objects destroyed by an earlier handler (a scene load, say) are blanked meanwhile.
  for (size_t i = 0; i < clicks_.size(); ++i) {
    PendingClick c = clicks_[i];
    if (!c.button || c.object->destroyed() || !c.object->activeInHierarchy() || !c.button->interactable) continue;
    c.button->Click();
  }
  clicks_.clear();
  auto calls = std::move(fieldCalls_);
  fieldCalls_.clear();
  for (auto& call : calls) call();
}

void UiSystem::GlideScrollViews(float dt) {
  for (size_t i = 0; i < glides_.size();) {
    Glide g = glides_[i];
    bool moving = !g.object->destroyed() && g.object->activeInHierarchy() && !g.scroll->dragging &&
                  GlideStep(*g.scroll, dt);
    if (moving) {
      ++i;
    } else {
      if (!g.scroll->dragging) g.scroll->velocity = {};
      glides_.erase(glides_.begin() + static_cast<long>(i));
    }
  }
}

}  // namespace eng
