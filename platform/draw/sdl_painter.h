#pragma once
// The Painter over an SDL renderer: the window's, or headless, SDL's software renderer drawing
// onto an RGBA surface of its own.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/draw/painter.h"
#include "platform/draw/scaled_copies.h"
#include "platform/draw/texture_cache.h"

namespace eng {

class SdlPainter : public Painter {
 public:
  // Draws with a renderer someone else owns (the window's).
  explicit SdlPainter(SDL_Renderer* renderer);
  // Headless: a software renderer onto a w × h surface; null (and the reason) when SDL refuses.
  static std::unique_ptr<SdlPainter> CreateHeadless(int w, int h, std::string* error = nullptr);
  ~SdlPainter() override;
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  int width() const override;
  int height() const override;
  // Fills the current clip rectangle (the whole target without one) with exactly c: no blending.
  void Clear(Color c) override;
  void DrawPicture(const Picture& pic, Rect src, const ScreenQuad& dst, Color tint) override;
  void DrawSharedPicture(const std::shared_ptr<const Picture>& pic, Rect src, const ScreenQuad& dst,
                         Color tint) override;
  void FillQuad(const ScreenQuad& dst, Color c) override;
  void PushClip(Rect screenRect) override;
  void PopClip() override;

  // Starts a frame: no clipping, and textures unused for a while are let go.
  void BeginFrame();
  // Drops every clip rectangle still pushed.
  void ResetClip();
  // Window: shows the frame. Headless: the frame simply stays in the surface.
  void Present();
  // The frame drawn so far, as a picture (rows top to bottom). Null when nothing can be read.
  std::shared_ptr<Picture> ReadFrame() const;

  bool headless() const { return surface_ != nullptr; }
  // Headless only: a new surface of that size (its contents are lost). False for a window painter.
  bool Resize(int w, int h);
  // The renderer is about to go away (the window closes): textures are freed, later calls draw nothing.
  void Detach();
  // Draws with another renderer from now on (a window opened again); the painter object stays.
  void UseRenderer(SDL_Renderer* renderer);
  // The renderer lost its textures (a device reset): they are made again when next drawn.
  void DropTextures();
  // Linear filtering when pictures are drawn larger or smaller (the default); off: nearest pixel.
  // In SDL's software renderer the linear path is also the faster one for blended pictures.
  void SetSmoothScaling(bool smooth);
  size_t cachedTextures() const { return cache_ ? cache_->size() : 0; }
  size_t scaledCopies() const { return copies_ ? copies_->size() : 0; }
  size_t scaledCopyBytes() const { return copies_ ? copies_->bytes() : 0; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SdlPainter() = default;
  void Draw(const Picture& pic, const std::shared_ptr<const Picture>* keep, Rect src, const ScreenQuad& dst,
            Color tint);
  void ApplyClip();
  bool CreateSurfaceTarget(int w, int h, std::string* error);
  void DestroySurfaceTarget();

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target, owned with its renderer
  void MakeCaches();
  std::unique_ptr<TextureCache> cache_;
  std::unique_ptr<ScaledCopies> copies_;  // software renderers only
  std::vector<SDL_Rect> clips_;  // each already cut to the one below
  bool smooth_ = true;
};

}  // namespace eng
