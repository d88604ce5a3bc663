#pragma once
// The parts one widget points at (a scroll view's content, a text field's texts), trusted only when
// they are the widget's own object or below it: a copied widget may still point at the original's
// parts, and those can be gone.
#include "platform/ui/widgets.h"

namespace eng {

RectTransform* ContentOf(const ScrollRect& scroll);
Text* TextOf(const InputField& field);
Text* PlaceholderOf(const InputField& field);

}  // namespace eng
