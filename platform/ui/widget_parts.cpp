#include "platform/ui/widget_parts.h"

namespace eng {

namespace {

// Whether `part` is a component of `owner` or of one of its descendants; compares addresses only,
// so a stale pointer is never followed.
template <class T>
T* OwnPart(const Component& owner, T* part) {
  if (!part || !owner.gameObject()) return nullptr;
  T* found = nullptr;
  owner.gameObject()->Walk(true, [&](const GameObject& o) {
    for (auto& c : o.components())
      if (c.get() == part) found = part;
    return !found;
  });
  return found;
}

}  // namespace

RectTransform* ContentOf(const ScrollRect& s) { return OwnPart(s, s.content); }
Text* TextOf(const InputField& f) { return OwnPart(f, f.textComponent); }
Text* PlaceholderOf(const InputField& f) { return OwnPart(f, f.placeholder); }

}  // namespace eng
