/*
 * Draws pictures and filled quads through an SDL renderer, with texture caches tied to that
 * renderer and a stack of whole-pixel clip rectangles. A picture draw takes its texture from the
 * cache, cuts the source to the picture, then goes one of three ways: a ready-made scaled copy, a
 * rectangle blit, or two triangles for a turned or mirrored quad. The painter owns the renderer
 * only while surface_ is set. Changing renderers frees the caches first, because SDL textures die
 * with their renderer. Without a renderer, drawing calls do nothing. BeginFrame has to run once
 * per frame, since the caches count their ages by it.
 */
#include "platform/draw/sdl_painter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng {

namespace {

constexpr float kAxisEpsilon = 1e-3f;

// Adding 0.5 before the cast rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128, and 1 becomes
// 255.5, cut to 255.
Uint8 Byte(float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// The quad is an upright rectangle (possibly mirrored): corners TL, TR, BR, BL.
bool IsUpright(const ScreenQuad& q) {
  // Corners come out of matrix products, so edges meant to be level may differ by a rounding
  // error; exact comparison would send such quads to the slower triangle path.
  auto near = [](float a, float b) { return std::fabs(a - b) < kAxisEpsilon; };
  return near(q.corner[0].y, q.corner[1].y) && near(q.corner[3].y, q.corner[2].y) &&
         near(q.corner[0].x, q.corner[3].x) && near(q.corner[1].x, q.corner[2].x);
}

// Pixels whose centres lie in [a, b): the software renderer truncates float edges, so snap them
// the way a GPU would and neighbouring quads meet without gaps or double-drawn seams.
void SnapSpan(float a, float b, float* start, float* length) {
  // The span 10.4 to 20.6 becomes start 10, end 21, length 11, and a neighbour starting at 20.6
  // starts at 21. A span that covers no pixel centre gets length 0, and the callers then skip it.
  float s = std::ceil(a - 0.5f), e = std::ceil(b - 0.5f);
  *start = s;
  *length = e - s;
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer) : renderer_(renderer) { MakeCaches(); }

void SdlPainter::MakeCaches() {
  copies_.reset();
  cache_.reset();
  if (!renderer_) return;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  if (surface_ || (info.flags & SDL_RENDERER_SOFTWARE)) {
    // SDL's software blitters have fast paths for ARGB8888, not for RGBA bytes.
    cache_ = std::make_unique<TextureCache>(renderer_, SDL_PIXELFORMAT_ARGB8888);
    copies_ = std::make_unique<ScaledCopies>(renderer_);
  } else {
    cache_ = std::make_unique<TextureCache>(renderer_, SDL_PIXELFORMAT_RGBA32);
  }
  cache_->SetScaleMode(smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

void SdlPainter::DropTextures() {
  if (copies_) copies_->Clear();
  if (cache_) cache_->Clear();
}

std::unique_ptr<SdlPainter> SdlPainter::CreateHeadless(int w, int h, std::string* error) {
  std::unique_ptr<SdlPainter> p(new SdlPainter());
  if (!p->CreateSurfaceTarget(w, h, error)) return nullptr;
  return p;
}

bool SdlPainter::CreateSurfaceTarget(int w, int h, std::string* error) {
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) {
    if (error) *error = "bad screen size";
    return false;
  }
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  // renderer_ is null on entry, in a new painter or after DestroySurfaceTarget, so one test below
  // catches failure of either the surface or the renderer.
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    // The message is copied before the cleanup, whose own SDL calls could replace it.
    if (error) *error = SDL_GetError();
    DestroySurfaceTarget();
    return false;
  }
  MakeCaches();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  return true;
}

void SdlPainter::DestroySurfaceTarget() {
  // The caches go before the renderer: destroying a renderer also frees its textures, and the
  // caches would then destroy them a second time. The surface goes last because the renderer draws
  // onto it.
  copies_.reset();
  cache_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = nullptr;
}

SdlPainter::~SdlPainter() {
  copies_.reset();
  cache_.reset();
  if (surface_) DestroySurfaceTarget();  // a window's renderer belongs to the window
}

void SdlPainter::Detach() {
  copies_.reset();
  cache_.reset();
  if (surface_) DestroySurfaceTarget();
  renderer_ = nullptr;
  clips_.clear();
}

void SdlPainter::UseRenderer(SDL_Renderer* renderer) {
  Detach();
  renderer_ = renderer;
  MakeCaches();
}

bool SdlPainter::Resize(int w, int h) {
  if (!surface_) return false;
  if (w == surface_->w && h == surface_->h) return true;
  // The old target has to be gone first, since CreateSurfaceTarget overwrites surface_ and reads a
  // null renderer_ as failure.
  DestroySurfaceTarget();
  clips_.clear();
  return CreateSurfaceTarget(w, h, nullptr);
}

void SdlPainter::SetSmoothScaling(bool smooth) {
  if (smooth == smooth_) return;
  smooth_ = smooth;
  // With no cache the choice is only remembered in smooth_; MakeCaches applies it once there is a
  // renderer.
  if (!cache_) return;
  DropTextures();  // textures keep the mode they were made with
  cache_->SetScaleMode(smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

int SdlPainter::width() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlPainter::height() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void SdlPainter::BeginFrame() {
  ResetClip();
  if (cache_) cache_->NextFrame();
  if (copies_) copies_->NextFrame();
}

void SdlPainter::ResetClip() {
  clips_.clear();
  if (renderer_) SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlPainter::Present() {
  if (renderer_ && !surface_) SDL_RenderPresent(renderer_);
}

void SdlPainter::Clear(Color c) {
  // An empty clip must be caught here, because ApplyClip lifts SDL's own clip for it and the fill
  // would cover the whole target.
  if (!renderer_ || (!clips_.empty() && clips_.back().w <= 0)) return;
  SDL_Color k = ToSdl(c);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
  SDL_RenderFillRect(renderer_, nullptr);  // the clip rectangle limits it
}

void SdlPainter::PushClip(Rect r) {
  // Negative sizes are turned round, and the edges are rounded rather than the size, so adjoining
  // clips share an edge. For x 10.4 and width 10.2 the edges are 10 and 21, a width of 11.
  float x0 = std::min(r.x, r.x + r.width), x1 = std::max(r.x, r.x + r.width);
  float y0 = std::min(r.y, r.y + r.height), y1 = std::max(r.y, r.y + r.height);
  int l = static_cast<int>(std::lround(x0)), t = static_cast<int>(std::lround(y0));
  int rr = static_cast<int>(std::lround(x1)), b = static_cast<int>(std::lround(y1));
  if (!clips_.empty()) {
    const SDL_Rect& o = clips_.back();
    l = std::max(l, o.x);
    t = std::max(t, o.y);
    rr = std::min(rr, o.x + o.w);
    b = std::min(b, o.y + o.h);
  }
  // An empty clip is kept as width 0: everything inside it draws nothing.
  clips_.push_back({l, t, std::max(0, rr - l), std::max(0, b - t)});
  // Zeroing both sides when either is zero lets the drawing calls test the width alone.
  if (clips_.back().w == 0 || clips_.back().h == 0) clips_.back().w = clips_.back().h = 0;
  ApplyClip();
}

void SdlPainter::PopClip() {
  if (clips_.empty()) return;
  // The rectangle below was already cut to its own parents when pushed, so it can be applied again
  // as it is.
  clips_.pop_back();
  ApplyClip();
}

void SdlPainter::ApplyClip() {
  if (!renderer_) return;
  if (clips_.empty() || clips_.back().w <= 0) {
    SDL_RenderSetClipRect(renderer_, nullptr);  // an empty clip is honoured by not drawing at all
  } else {
    SDL_RenderSetClipRect(renderer_, &clips_.back());
  }
}

void SdlPainter::DrawPicture(const Picture& pic, Rect src, const ScreenQuad& dst, Color tint) {
  Draw(pic, nullptr, src, dst, tint);
}

void SdlPainter::DrawSharedPicture(const std::shared_ptr<const Picture>& pic, Rect src, const ScreenQuad& dst,
                                   Color tint) {
  if (pic) Draw(*pic, &pic, src, dst, tint);
}

void SdlPainter::Draw(const Picture& pic, const std::shared_ptr<const Picture>* keep, Rect src,
                      const ScreenQuad& dst, Color tint) {
  // MakeCaches runs for every renderer taken on, so a renderer that is not null means cache_
  // exists too.
  if (!renderer_ || tint.a <= 0 || (!clips_.empty() && clips_.back().w <= 0)) return;
  CachedTexture cached = cache_->Get(pic, keep);
  SDL_Texture* tex = cached.texture;
  if (!tex) return;
  // The blend mode stays with the texture, which other draws share, so it is set anew for this
  // tint. Copying without blending is right only when both the picture and the tint are fully
  // opaque.
  SDL_SetTextureBlendMode(tex, cached.opaque && tint.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  // The part of the picture shown, cut to the picture.
  float sx0 = 0, sy0 = 0, sx1 = static_cast<float>(pic.width), sy1 = static_cast<float>(pic.height);
  // An empty source means the whole picture. The destination is not cut along with the source: a
  // source from -10 to 20 shows pixels 0 to 20 stretched over the full quad.
  if (src.width > 0 && src.height > 0) {
    sx0 = std::max(sx0, src.x);
    sy0 = std::max(sy0, src.y);
    sx1 = std::min(sx1, src.x + src.width);
    sy1 = std::min(sy1, src.y + src.height);
    if (sx1 <= sx0 || sy1 <= sy0) return;
  }
  SDL_Color k = ToSdl(tint);
  const ScreenQuad& q = dst;
  // A rectangle blit has no negative sizes, so a quad whose right edge lies left of its left edge,
  // or bottom above top, takes the triangle path.
  bool mirrored = q.corner[1].x < q.corner[0].x || q.corner[3].y < q.corner[0].y;
  if (IsUpright(q) && !mirrored) {
    SDL_Rect s{static_cast<int>(std::lround(sx0)), static_cast<int>(std::lround(sy0)),
               static_cast<int>(std::lround(sx1 - sx0)), static_cast<int>(std::lround(sy1 - sy0))};
    // A source narrower than half a pixel rounds to nothing and is not drawn.
    if (s.w <= 0 || s.h <= 0) return;
    SDL_FRect d{q.corner[0].x, q.corner[0].y, q.corner[1].x - q.corner[0].x, q.corner[3].y - q.corner[0].y};
    if (surface_ || copies_) {
      SnapSpan(q.corner[0].x, q.corner[1].x, &d.x, &d.w);
      SnapSpan(q.corner[0].y, q.corner[3].y, &d.y, &d.h);
    }
    if (d.w <= 0 || d.h <= 0) return;
    int dw = static_cast<int>(d.w), dh = static_cast<int>(d.h);
    // An untinted picture at its own size is already a plain copy of its texture, so a second one
    // would only take memory.
    bool plain = dw == s.w && dh == s.h && k.r == 255 && k.g == 255 && k.b == 255 && k.a == 255;
    if (copies_ && !plain) {
      std::array<uint8_t, 4> t{k.r, k.g, k.b, k.a};
      // The upload's generation is part of the request, so a changed picture cannot be shown by a
      // copy of its old pixels. On null the ordinary scaled blit below is used.
      if (SDL_Texture* copy = copies_->Get(pic, cached.generation, {s.x, s.y, s.w, s.h}, dw, dh, t)) {
        // The tint is already in the copy's pixels, so no colour or alpha modulation is set on it.
        SDL_SetTextureBlendMode(copy, cached.opaque && k.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopyF(renderer_, copy, nullptr, &d);
        return;
      }
    }
    SDL_SetTextureColorMod(tex, k.r, k.g, k.b);
    // Both modulations persist in the shared texture, so they are set even for white; otherwise
    // the last tint would carry over.
    SDL_SetTextureAlphaMod(tex, k.a);
    SDL_RenderCopyF(renderer_, tex, &s, &d);
    return;
  }
  // Rotated, sheared or mirrored: two textured triangles carry the tint in their vertex colours.
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  // An earlier upright draw may have left its tint in the texture, and it would multiply with the
  // vertex colours.
  SDL_SetTextureAlphaMod(tex, 255);
  float iw = 1.0f / pic.width, ih = 1.0f / pic.height;
  SDL_FPoint uv[4] = {{sx0 * iw, sy0 * ih}, {sx1 * iw, sy0 * ih}, {sx1 * iw, sy1 * ih}, {sx0 * iw, sy1 * ih}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {{q.corner[i].x, q.corner[i].y}, k, uv[i]};
  // The triangles share the diagonal from corner 0 to corner 2, so together they cover the quad
  // once.
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, tex, v, 4, kIndices, 6);
}

void SdlPainter::FillQuad(const ScreenQuad& q, Color c) {
  if (!renderer_ || c.a <= 0 || (!clips_.empty() && clips_.back().w <= 0)) return;
  SDL_Color k = ToSdl(c);
  // A faint alpha such as 0.001 passes the first test but rounds to 0 here, and would draw
  // nothing.
  if (k.a == 0) return;
  SDL_SetRenderDrawBlendMode(renderer_, k.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (IsUpright(q)) {
    // A mirrored fill looks the same as an upright one, so sorting the edges is enough and
    // triangles are needed only for turned or sheared quads.
    float x0 = std::min(q.corner[0].x, q.corner[1].x), x1 = std::max(q.corner[0].x, q.corner[1].x);
    float y0 = std::min(q.corner[0].y, q.corner[3].y), y1 = std::max(q.corner[0].y, q.corner[3].y);
    SDL_FRect d{x0, y0, x1 - x0, y1 - y0};
    if (surface_ || copies_) {
      SnapSpan(x0, x1, &d.x, &d.w);
      SnapSpan(y0, y1, &d.y, &d.h);
    }
    if (d.w <= 0 || d.h <= 0) return;
    SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
    SDL_RenderFillRectF(renderer_, &d);
    return;
  }
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {{q.corner[i].x, q.corner[i].y}, k, {0, 0}};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, v, 4, kIndices, 6);
}

std::shared_ptr<Picture> SdlPainter::ReadFrame() const {
  int w = width(), h = height();
  if (!renderer_ || w <= 0 || h <= 0) return nullptr;
  auto pic = Picture::Make(w, h, "frame");
  // SDL converts from the target's format to RGBA bytes, with rows packed at four bytes a pixel.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pic->rgba.data(), w * 4) != 0) return nullptr;
  return pic;
}

}  // namespace eng
