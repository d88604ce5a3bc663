#pragma once
// How a canvas designed for a reference size is fitted to the screen, and the mapping between
// screen pixels and canvas points.
//
// Canvas space is the root canvas object's own local space: the origin is the centre of the screen
// (the root's pivot is (0.5, 0.5)), y grows upwards, and one canvas unit is `scale` screen pixels.
// With W × H the screen size in pixels:
//   screen point (origin lower-left, y up, as Input gives it) = (W/2 + x·scale, H/2 + y·scale)
//   canvas point = ((sx − W/2) / scale, (sy − H/2) / scale)
//   painter pixel (origin top-left, y down)               = (W/2 + x·scale, H/2 − y·scale)
#include <string>

#include "platform/core/math.h"

namespace eng {

class Engine;
class GameObject;

// Screen pixels per canvas unit. Match 0: the width decides (screenW / refW); match 1: the height
// (screenH / refH); in between the two are blended on a log scale, so 0.5 gives their geometric mean.
float CanvasScaleFactor(Vec2 referenceResolution, float matchWidthOrHeight, Vec2 screen);

// Where a fitted root canvas sits on the screen.
struct CanvasFrame {
  Rect root;        // the root rectangle in canvas space (centred on the origin)
  float scale = 1;  // screen pixels per canvas unit

  Vec2 ToScreen(Vec2 canvasPoint) const {
    return {(canvasPoint.x - root.x) * scale, (canvasPoint.y - root.y) * scale};
  }
  Vec2 FromScreen(Vec2 screenPoint) const {
    return {screenPoint.x / scale + root.x, screenPoint.y / scale + root.y};
  }
  float screenHeight() const { return root.height * scale; }
};

// Sizes a root canvas for the screen: its RectTransform becomes a root of screen / scale units (its
// sizeDelta follows, so children anchored to it see the same size) and Canvas::scaleFactor is set.
// Adds the RectTransform if the object has none. Returns the resulting frame.
CanvasFrame FitCanvasToScreen(GameObject& canvasObject, Vec2 screen);
// The frame of a canvas as it was last fitted.
CanvasFrame FrameOf(const GameObject& canvasObject);

// The two canvas layouts of the game. Both are 500 units high on every screen (match 1), so a panel
// moved by ±500 leaves the screen exactly and never peeks in; the width follows the screen's shape.
//  - Portrait, 320 × 500: a 9:16 phone shows 281 × 500 units, a 10:16 one 312.5 × 500; a panel moved
//    by ±320 is off screen on every screen narrower than 0.64, and the scenes keep what must be seen
//    within ±140 units of the centre (the level grid's buttons reach ±135).
//  - Landscape, 888 × 500: 888 is 500 × 16 / 9, the shape of a 16:9 screen turned sideways; a 640 × 360
//    screen shows 888.9 × 500 units, a 4:3 tablet 666.7 × 500.
struct CanvasLayout {
  Vec2 referenceResolution;
  float matchWidthOrHeight;
};
inline constexpr CanvasLayout kPortraitCanvas{{320, 500}, 1.0f};
inline constexpr CanvasLayout kLandscapeCanvas{{888, 500}, 1.0f};

// A new root canvas at the world origin (RectTransform root, Canvas with the layout and the sorting
// order), already fitted to the engine's screen so that Awake and Start see final sizes.
GameObject* CreateCanvas(Engine& engine, std::string name, const CanvasLayout& layout, int sortingOrder = 0);

}  // namespace eng
