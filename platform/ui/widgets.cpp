/*
 * Text sizes are asked of the engine's TextMeasurer service on every call, and ShrinkToFit steps
 * the font size down against those answers.
 */
#include "platform/ui/widgets.h"

#include <algorithm>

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

void ShrinkToFit(Text& t, int smallest) {
  auto* r = t.gameObject()->rectTransform();
  if (!r) return;
  const Vec2 box{r->rect().width, r->rect().height};
  // Wrapped text is judged by height alone; only unwrapped text can run past the box's width.
  auto fits = [&] { return t.preferredHeight() <= box.y && (t.wrap || t.preferredWidth() <= box.x); };
  while (t.fontSize > smallest && !fits()) --t.fontSize;
}

TextMeasurer::Fit TextMeasurer::FitAt(const Text& t, float wrapWidth) {
  Fit f;
  f.width = PreferredWidth(t);
  // Unwrapped 300 at wrapWidth 200 gives 200; unwrapped 120 stays 120.
  if (wrapWidth > 0) f.width = std::min(f.width, wrapWidth);
  f.height = PreferredHeight(t, wrapWidth);
  return f;
}

}  // namespace eng
