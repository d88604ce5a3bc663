/*
 * Maps picture addresses to SDL textures and uploads again when the version, size, pixel buffer
 * or, for pictures nobody holds, the pixel hash differs. Each upload gets a new generation, which
 * lets copies made elsewhere notice the change. NextFrame advances the clock that both the
 * once-a-frame hash check and the removal of unused entries rely on.
 */
#include "platform/draw/texture_cache.h"

#include <cstring>

namespace eng {

// Four lanes take 32 bytes a step and the rest goes in singly: 36 bytes make one step and four
// single bytes. Mixing in the sides tells a 2 × 8 picture from a 4 × 4 one with equal bytes.
uint64_t HashPixels(const Picture& picture) {
  const uint8_t* p = picture.rgba.data();
  size_t n = picture.rgba.size();
  constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
  uint64_t lane[4] = {1, 2, 3, 4};
  size_t i = 0;
  for (; i + 32 <= n; i += 32)
    for (int k = 0; k < 4; ++k) {
      uint64_t w;
      std::memcpy(&w, p + i + 8 * k, 8);
      lane[k] = (lane[k] ^ w) * kMul;
      lane[k] ^= lane[k] >> 29;
    }
  uint64_t h = n;
  for (; i < n; ++i) h = (h ^ p[i]) * kMul;
  for (uint64_t l : lane) h = (h ^ l) * kMul ^ (h >> 31);
  return h ^ (static_cast<uint64_t>(picture.width) << 32 | static_cast<uint32_t>(picture.height));
}

bool TextureCache::Upload(Entry& e, const Picture& pic) {
  // A texture of the right size is refilled in place, keeping its modes; only a new one needs them
  // set.
  if (!e.texture || e.width != pic.width || e.height != pic.height) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    e.texture = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, pic.width, pic.height);
    if (!e.texture) return false;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture, scaleMode_);
  }
  const void* pixels = pic.rgba.data();
  if (format_ != SDL_PIXELFORMAT_RGBA32) {
    converted_.resize(pic.rgba.size());
    if (SDL_ConvertPixels(pic.width, pic.height, SDL_PIXELFORMAT_RGBA32, pic.rgba.data(), pic.width * 4, format_,
                          converted_.data(), pic.width * 4) != 0)
      return false;
    pixels = converted_.data();
  }
  if (SDL_UpdateTexture(e.texture, nullptr, pixels, pic.width * 4) != 0) return false;
  // Counting up before use makes the first generation 1, so 0 never names an upload.
  e.generation = ++uploads_;
  e.opaque = true;
  for (size_t i = 3; i < pic.rgba.size() && e.opaque; i += 4) e.opaque = pic.rgba[i] == 255;
  e.version = pic.version;
  e.width = pic.width;
  e.height = pic.height;
  e.pixels = pic.rgba.data();
  return true;
}

CachedTexture TextureCache::Get(const Picture& pic, const std::shared_ptr<const Picture>* keep) {
  pic.EnsurePixels();
  if (pic.width <= 0 || pic.height <= 0 || pic.rgba.size() != static_cast<size_t>(pic.width) * pic.height * 4)
    return {};
  auto [it, fresh] = entries_.try_emplace(&pic);
  Entry& e = it->second;
  bool stale = fresh || e.version != pic.version || e.width != pic.width || e.height != pic.height ||
               e.pixels != pic.rgba.data();
  if (!stale && !e.kept) {
    // Nothing has held this picture, so another may have taken a freed one's address. The first
    // time it is held, upload anew; until then compare the pixels once a frame.
    if (keep) stale = true;
    else if (e.hashedFrame != frame_) stale = HashPixels(pic) != e.hash;
  }
  if (stale && !Upload(e, pic)) {
    // A failed upload removes the entry, so the next request tries again from scratch.
    if (e.texture) SDL_DestroyTexture(e.texture);
    entries_.erase(it);
    return {};
  }
  if (keep && !e.kept) e.kept = *keep;
  if (!e.kept && (stale || e.hashedFrame != frame_)) {
    // If the entry was not stale, the comparison above has just matched, so the stored hash still
    // holds and only the frame is noted.
    if (stale) e.hash = HashPixels(pic);
    e.hashedFrame = frame_;
  }
  e.usedFrame = frame_;
  return {e.texture, e.opaque, e.generation};
}

void TextureCache::NextFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // An entry last used in frame 10 survives frame 130 and is dropped in frame 131.
    if (frame_ - it->second.usedFrame > kUnusedFramesKept) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::Clear() {
  for (auto& [pic, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  entries_.clear();
}

}  // namespace eng
