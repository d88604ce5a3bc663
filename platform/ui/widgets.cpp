#include "platform/ui/widgets.h"

#include "platform/core/engine.h"

namespace eng {

float Text::preferredWidth() const {
  auto* m = engine().service<TextMeasurer>();
  return m ? m->PreferredWidth(*this) : 0;
}

float Text::preferredHeight() const {
  auto* m = engine().service<TextMeasurer>();
  auto* r = gameObject()->rectTransform();
  float w = r ? r->rect().width : 0;
  return m ? m->PreferredHeight(*this, wrap ? w : 0) : 0;
}

}  // namespace eng
