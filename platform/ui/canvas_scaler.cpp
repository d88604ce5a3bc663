/*
 * Derives a canvas's scale from its reference size, sizes the root rectangle to match and stores
 * the scale on the Canvas, from which a later frame query is answered without fitting again.
 */
#include "platform/ui/canvas_scaler.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/widgets.h"

namespace eng {

float CanvasScaleFactor(Vec2 reference, float match, Vec2 screen) {
  // Sizes of zero or less have no usable ratio or logarithm; 1 keeps the caller's division by the
  // scale valid.
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  float m = Clamp01(match);
  float logW = std::log2(screen.x / reference.x);
  float logH = std::log2(screen.y / reference.y);
  // With width ratio 2, height ratio 4 and match 0.5, the logs 1 and 2 blend to 1.5, a scale of
  // about 2.83.
  return std::exp2(Lerp(logW, logH, m));
}

CanvasFrame FitCanvasToScreen(GameObject& obj, Vec2 screen) {
  auto* canvas = obj.GetComponent<Canvas>();
  auto* rt = obj.rectTransform();
  if (!rt) rt = obj.AddComponent<RectTransform>();
  float scale = canvas ? CanvasScaleFactor(canvas->referenceResolution, canvas->matchWidthOrHeight, screen) : 1;
  Vec2 size = screen / scale;
  rt->isRoot = true;
  rt->pivot = {0.5f, 0.5f};
  rt->rootSize = size;
  // A child reads its parent's size through size(), which for a root is its sizeDelta.
  rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
  rt->sizeDelta = size;
  if (canvas) canvas->scaleFactor = scale;
  return {rt->rect(), scale};
}

CanvasFrame FrameOf(const GameObject& obj) {
  auto* canvas = obj.GetComponent<Canvas>();
  auto* rt = obj.rectTransform();
  CanvasFrame f;
  if (rt) f.root = rt->rect();
  // A scale of zero or less leaves the frame's default of 1, since FromScreen divides by it.
  if (canvas && canvas->scaleFactor > 0) f.scale = canvas->scaleFactor;
  return f;
}

GameObject* CreateCanvas(Engine& engine, std::string name, const CanvasLayout& layout, int sortingOrder) {
  GameObject* obj = engine.CreateObject(std::move(name));
  obj->AddComponent<RectTransform>();
  auto* canvas = obj->AddComponent<Canvas>();
  canvas->referenceResolution = layout.referenceResolution;
  canvas->matchWidthOrHeight = layout.matchWidthOrHeight;
  canvas->sortingOrder = sortingOrder;
  // The fit reads the layout fields, so they must be set before this call.
  FitCanvasToScreen(*obj, {static_cast<float>(engine.screenWidth()), static_cast<float>(engine.screenHeight())});
  return obj;
}

}  // namespace eng
