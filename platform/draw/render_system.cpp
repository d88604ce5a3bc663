/*
 * Draws a frame in a fixed order: black, the world, then the overlays in the order they were
 * added. OnDraw also presents the result, while DrawFrame alone leaves it unshown. The overlay
 * list holds plain pointers, so a drawer must remove itself before it is destroyed.
 */
#include "platform/draw/render_system.h"

#include <algorithm>

namespace eng {

RenderSystem::RenderSystem(Engine& engine, SdlPainter& painter) : engine_(engine), painter_(painter) {
  engine_.AddSystem(this);
  engine_.Provide<RenderSystem>(this);
  engine_.Provide<OverlayHost>(this);
}

RenderSystem::~RenderSystem() {
  engine_.RemoveSystem(this);
  // Withdraws the service only if it is still this object, so that another provider registered
  // since then stays in place.
  if (engine_.service<RenderSystem>() == this) engine_.Provide<RenderSystem>(nullptr);
  if (engine_.service<OverlayHost>() == this) engine_.Provide<OverlayHost>(nullptr);
}

void RenderSystem::AddOverlay(OverlayDrawer* drawer) {
  if (drawer && std::find(overlays_.begin(), overlays_.end(), drawer) == overlays_.end())
    overlays_.push_back(drawer);
}

void RenderSystem::RemoveOverlay(OverlayDrawer* drawer) {
  overlays_.erase(std::remove(overlays_.begin(), overlays_.end(), drawer), overlays_.end());
}

void RenderSystem::DrawFrame(Engine& engine) {
  if (painter_.headless()) painter_.Resize(engine.screenWidth(), engine.screenHeight());
  painter_.BeginFrame();
  painter_.Clear(Color::Black());  // what no camera covers
  stats_ = DrawWorld(engine, painter_);
  auto overlays = overlays_;  // a drawer may remove itself while drawing
  for (OverlayDrawer* d : overlays) {
    // An earlier drawer may have removed this one, and its pointer may be dead by now. Drawers
    // added during the loop wait for the next frame.
    if (std::find(overlays_.begin(), overlays_.end(), d) == overlays_.end()) continue;
    d->DrawOverlay(engine, painter_);
    painter_.ResetClip();  // a drawer that left clips pushed does not cut the next one
  }
}

void RenderSystem::OnDraw(Engine& engine) {
  DrawFrame(engine);
  painter_.Present();
}

}  // namespace eng
