#include "platform/text/coverage_canvas.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng::text {

CoverageCanvas::CoverageCanvas(int width, int height)
    : w_(std::max(width, 0)), h_(std::max(height, 0)), alpha_(static_cast<size_t>(w_) * h_, 0) {}

void CoverageCanvas::Draw(SDL_Surface* s, int x, int y) {
  if (!s || SDL_LockSurface(s) != 0) return;
  const int x0 = std::max(0, x), x1 = std::min(w_, x + s->w);
  const int y0 = std::max(0, y), y1 = std::min(h_, y + s->h);
  for (int py = y0; py < y1; ++py) {
    const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + (py - y) * s->pitch);
    uint8_t* dst = &alpha_[static_cast<size_t>(py) * w_];
    for (int px = x0; px < x1; ++px) {
      const unsigned a = src[px - x] >> 24;
      if (!a) continue;
      // "Over": runs that touch (a kerned pair across two fonts) do not punch holes in each other.
      const unsigned d = dst[px];
      dst[px] = static_cast<uint8_t>(a + (d * (255 - a) + 127) / 255);
    }
  }
  SDL_UnlockSurface(s);
}

std::shared_ptr<Picture> CoverageCanvas::ToPicture(Color color) const {
  auto pic = Picture::Make(w_, h_, "text");
  auto unit = [](float v) { return v >= 0 ? std::min(v, 1.0f) : 0.0f; };  // NaN → 0
  auto channel = [&](float v) { return static_cast<uint8_t>(std::lround(unit(v) * 255)); };
  const uint8_t r = channel(color.r), g = channel(color.g), b = channel(color.b);
  const unsigned a = channel(color.a);
  // One pixel per coverage level, copied whole: the texel bytes are r, g, b, a in memory order.
  uint32_t pixel[256];
  for (unsigned c = 0; c < 256; ++c) {
    const uint8_t bytes[4] = {r, g, b, static_cast<uint8_t>((c * a + 127) / 255)};
    std::memcpy(&pixel[c], bytes, 4);
  }
  uint8_t* out = pic->rgba.data();
  for (size_t i = 0; i < alpha_.size(); ++i, out += 4) std::memcpy(out, &pixel[alpha_[i]], 4);
  return pic;
}

}  // namespace eng::text
