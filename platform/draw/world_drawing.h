#pragma once
// Draws what the cameras see: each enabled camera of an active object in increasing depth clears
// its viewport as its clear flags say, then draws the sprites and meshes of its culling mask back
// to front.
#include "platform/draw/painter.h"

namespace eng {

class Engine;

struct WorldDrawStats {
  int cameras = 0;
  int drawn = 0;  // sprites and meshes drawn, over all cameras
};

// Order within a camera: farther along its forward axis first; at the same distance (to a
// thousandth of a unit) lower sortingOrder first, then the older object (and its earlier component).
// Near and far planes are not applied: every renderer in the mask is drawn.
WorldDrawStats DrawWorld(Engine& engine, Painter& painter);

}  // namespace eng
