#pragma once
// The 2D drawing surface every frame is drawn on: the window's renderer or, headless, SDL's
// software renderer onto a surface. World sprites and the UI both go through it.
// Screen coordinates here are pixels from the TOP-left corner (the picture's own orientation).
#include <memory>

#include "platform/core/math.h"
#include "platform/core/picture.h"

namespace eng {

struct ScreenQuad {
  Vec2 corner[4];  // top-left, top-right, bottom-right, bottom-left of the picture, in screen pixels
};

class Painter {
 public:
  virtual ~Painter() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual void Clear(Color c) = 0;
  // Draws src (pixels of the picture, top-left origin; empty means the whole picture) onto the
  // quad, multiplied by tint. Cached as a texture until the picture's version changes.
  virtual void DrawPicture(const Picture& pic, Rect src, const ScreenQuad& dst, Color tint) = 0;
  // The same for a picture the caller holds by shared pointer (sprites, rendered texts). Prefer it:
  // the painter keeps the picture while its texture is cached, so a new picture that happens to get
  // a freed one's address is never shown with the old one's texture.
  virtual void DrawSharedPicture(const std::shared_ptr<const Picture>& pic, Rect src, const ScreenQuad& dst,
                                 Color tint) {
    if (pic) DrawPicture(*pic, src, dst, tint);
  }
  virtual void FillQuad(const ScreenQuad& dst, Color c) = 0;
  // Clipping rectangles nest: each new one is cut to the one before.
  virtual void PushClip(Rect screenRect) = 0;  // x, y: top-left corner
  virtual void PopClip() = 0;
};

}  // namespace eng

namespace eng {
class Engine;
// Drawn after the cameras, in the order added (the UI system is one).
class OverlayDrawer {
 public:
  virtual ~OverlayDrawer() = default;
  virtual void DrawOverlay(Engine& engine, Painter& painter) = 0;
};

// Where overlay drawers register: the render system provides it (engine.service<OverlayHost>()).
class OverlayHost {
 public:
  virtual ~OverlayHost() = default;
  virtual void AddOverlay(OverlayDrawer* drawer) = 0;
  virtual void RemoveOverlay(OverlayDrawer* drawer) = 0;
};
}  // namespace eng
