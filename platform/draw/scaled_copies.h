#pragma once
// For SDL's software renderer: pictures drawn at another size or with a tint are kept as
// ready-made copies of that size and tint, because its scaled and tinted blits are slow (they
// allocate and convert on every draw) while plain blended copies are fast. The board draws the
// same few pictures at the same size frame after frame, so a copy is made on the second request
// of the same size and tint, and dropped when unused for a while.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <tuple>

#include "platform/core/picture.h"
#include "platform/draw/picture_resample.h"

namespace eng {

class ScaledCopies {
 public:
  explicit ScaledCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~ScaledCopies() { Clear(); }
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;

  // The copy of `from` of `picture` (uploaded as `generation`) at w × h with the tint, or null
  // when none is kept yet (draw the ordinary way then).
  SDL_Texture* Get(const Picture& picture, uint64_t generation, PixelRect from, int w, int h,
                   const std::array<uint8_t, 4>& tint);
  void NextFrame();
  void Clear();
  size_t size() const { return copies_.size(); }
  size_t bytes() const { return bytes_; }

  static constexpr long long kUnusedFramesKept = 60;
  static constexpr size_t kMaxCopies = 4096;         // sizes remembered, made or not
  static constexpr size_t kMaxBytes = 48u << 20;      // pixels of the copies made
  // A backdrop stretched over the whole screen is the largest picture drawn, and the slowest
  // to blit scaled: a copy of it must fit on a full-HD screen either way up.
  static constexpr int kMaxSide = 2048;
  // Copies larger than this are made only when asked for in a second frame: making one costs more than
  // the scaled blit it saves in one frame, and a screen's first frame draws its backdrop several times.
  static constexpr int kFirstFrameSide = 512;

 private:
  using Key = std::tuple<uint64_t, int, int, int, int, int, int, std::array<uint8_t, 4>>;
  struct Copy {
    SDL_Texture* texture = nullptr;  // null: asked for once, not made yet
    size_t bytes = 0;
    long long usedFrame = 0;
    long long firstFrame = 0;  // the frame it was first asked for in
  };
  void Drop(Copy& c);
  SDL_Renderer* renderer_;
  std::map<Key, Copy> copies_;
  long long frame_ = 0;
  size_t bytes_ = 0;
};

}  // namespace eng
