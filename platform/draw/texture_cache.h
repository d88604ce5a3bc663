#pragma once
// SDL textures made from pictures, kept while the pictures are drawn and rebuilt when they change.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/picture.h"

namespace eng {

struct CachedTexture {
  SDL_Texture* texture = nullptr;
  bool opaque = false;  // every pixel has full alpha: drawn untinted it needs no blending
  uint64_t generation = 0;  // new for every upload: copies made from these pixels are keyed by it
};

class TextureCache {
 public:
  // Textures are made in `format`; pictures (RGBA bytes) are converted when it differs.
  explicit TextureCache(SDL_Renderer* renderer, Uint32 format = SDL_PIXELFORMAT_RGBA32)
      : renderer_(renderer), format_(format) {}
  ~TextureCache() { Clear(); }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture that shows the picture as it is now; null when the picture has no valid pixels or
  // the renderer refuses it. `keep`, when given, is held while the entry lives, so that its
  // address cannot be reused by another picture meanwhile.
  CachedTexture Get(const Picture& picture, const std::shared_ptr<const Picture>* keep);
  // Called once per frame: entries not used for a while are dropped.
  void NextFrame();
  void Clear();
  size_t size() const { return entries_.size(); }
  void SetScaleMode(SDL_ScaleMode mode) { scaleMode_ = mode; }

  static constexpr long long kUnusedFramesKept = 120;

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    uint64_t generation = 0;
    uint64_t version = 0;
    int width = 0, height = 0;
    const void* pixels = nullptr;
    uint64_t hash = 0;            // of the pixels, for pictures drawn without a shared pointer
    long long hashedFrame = -1;   // checked at most once a frame
    long long usedFrame = 0;
    std::shared_ptr<const Picture> kept;
  };
  bool Upload(Entry& e, const Picture& picture);

  SDL_Renderer* renderer_;
  Uint32 format_;
  std::vector<uint8_t> converted_;  // reused for uploads in another format
  SDL_ScaleMode scaleMode_ = SDL_ScaleModeNearest;
  std::unordered_map<const Picture*, Entry> entries_;
  long long frame_ = 0;
  uint64_t uploads_ = 0;
};

// A fast hash of a picture's pixels (not for security: it tells a changed picture from the old one).
uint64_t HashPixels(const Picture& picture);

}  // namespace eng
