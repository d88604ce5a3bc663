/*
 * Keeps ready-made resized and tinted textures, limited by side, number and total bytes. Get notes
 * the first request for a key and builds the copy on a later one, so sizes wanted just once cost
 * no resampling. NextFrame must run once per frame, because both the waiting and the forgetting
 * are measured in its count.
 */
#include "platform/draw/scaled_copies.h"

namespace eng {

SDL_Texture* ScaledCopies::Get(const Picture& picture, uint64_t generation, PixelRect from, int w, int h,
                               const std::array<uint8_t, 4>& tint) {
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return nullptr;
  Key key{generation, from.x, from.y, from.w, from.h, w, h, tint};
  // A full cache takes no new keys but still serves those it has.
  if (copies_.size() >= kMaxCopies && !copies_.count(key)) return nullptr;
  auto [it, fresh] = copies_.try_emplace(key);
  Copy& c = it->second;
  bool askedBefore = !fresh;
  if (fresh) c.firstFrame = frame_;
  c.usedFrame = frame_;
  if (c.texture || !askedBefore) return c.texture;
  // A large copy waits for a later frame, even when it is asked for twice in its first one.
  if ((w > kFirstFrameSide || h > kFirstFrameSide) && frame_ == c.firstFrame) return nullptr;
  size_t bytes = static_cast<size_t>(w) * h * 4;
  if (bytes_ + bytes > kMaxBytes) return nullptr;
  auto pixels = ResampleTinted(picture, from, w, h, tint.data());
  c.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!c.texture) return nullptr;
  if (SDL_UpdateTexture(c.texture, nullptr, pixels.data(), w * 4) != 0) {
    // c.bytes is still 0 here, so dropping the texture leaves the total unchanged.
    Drop(c);
    return nullptr;
  }
  c.bytes = bytes;
  bytes_ += bytes;
  return c.texture;
}

void ScaledCopies::Drop(Copy& c) {
  if (c.texture) SDL_DestroyTexture(c.texture);
  c.texture = nullptr;
  bytes_ -= c.bytes;
  c.bytes = 0;
}

void ScaledCopies::NextFrame() {
  ++frame_;
  for (auto it = copies_.begin(); it != copies_.end();) {
    // A size asked for only once is forgotten after a frame: during a zoom every frame asks anew.
    long long keep = it->second.texture ? kUnusedFramesKept : 1;
    if (frame_ - it->second.usedFrame > keep) {
      Drop(it->second);
      it = copies_.erase(it);
    } else {
      ++it;
    }
  }
}

void ScaledCopies::Clear() {
  for (auto& [key, c] : copies_) Drop(c);
  copies_.clear();
}

}  // namespace eng
