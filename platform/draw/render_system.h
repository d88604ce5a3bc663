#pragma once
// The drawing step of every frame: the cameras' world, then the overlay drawers (the UI), then the
// frame is shown (window) or left in the headless surface. Registers itself with the engine while
// it lives: as a system, and as the services RenderSystem and OverlayHost.
#include <vector>

#include "platform/core/engine.h"
#include "platform/draw/painter.h"
#include "platform/draw/sdl_painter.h"
#include "platform/draw/world_drawing.h"

namespace eng {

class RenderSystem : public EngineSystem, public OverlayHost {
 public:
  // Both must outlive this object.
  RenderSystem(Engine& engine, SdlPainter& painter);
  ~RenderSystem() override;
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  void AddOverlay(OverlayDrawer* drawer) override;
  void RemoveOverlay(OverlayDrawer* drawer) override;

  // DrawFrame, then Present.
  void OnDraw(Engine& engine) override;
  // Draws the whole frame without showing it (screenshots use this). A headless painter is first
  // brought to the engine's screen size.
  void DrawFrame(Engine& engine);

  SdlPainter& painter() { return painter_; }
  const WorldDrawStats& lastStats() const { return stats_; }

 private:
  Engine& engine_;
  SdlPainter& painter_;
  std::vector<OverlayDrawer*> overlays_;
  WorldDrawStats stats_;
};

}  // namespace eng
