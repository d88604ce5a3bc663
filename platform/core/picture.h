#pragma once
// Pictures (RGBA pixels) and sprites (a picture, the part of it shown, a pivot and a scale).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace eng {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // rows top to bottom, 4 bytes per pixel, straight (not premultiplied) alpha
  std::string name;
  uint64_t version = 0;  // bump after changing the pixels so cached textures are rebuilt
  void Touch() { ++version; }

  // A picture read from a file may be decoded only when it is first drawn (a scene holds many pictures its
  // first frames never show): until then its size is known, its pixels are not, and `decodeLater` fills them.
  // Whoever reads the pixels calls EnsurePixels first; filling them once does not change the picture.
  std::function<void(Picture&)> decodeLater;
  void EnsurePixels() const {
    if (!decodeLater) return;
    auto& self = const_cast<Picture&>(*this);
    auto decode = std::move(self.decodeLater);
    self.decodeLater = nullptr;
    decode(self);
  }
  static std::shared_ptr<Picture> Make(int w, int h, std::string name = {}) {
    auto p = std::make_shared<Picture>();
    p->width = w;
    p->height = h;
    p->rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    p->name = std::move(name);
    return p;
  }
};

struct Sprite {
  std::shared_ptr<Picture> picture;
  std::string name;           // toggles read their state from this
  Rect rect;                  // the part of the picture shown, in pixels; empty means all of it
  Vec2 pivot{0.5f, 0.5f};     // normalised within rect
  float pixelsPerUnit = 100;  // world units = pixels / pixelsPerUnit
  // Nine-slice borders in pixels (left, bottom, right, top) for UI images drawn sliced.
  float border[4] = {0, 0, 0, 0};

  int width() const { return rect.width > 0 ? static_cast<int>(rect.width) : (picture ? picture->width : 0); }
  int height() const { return rect.height > 0 ? static_cast<int>(rect.height) : (picture ? picture->height : 0); }
  Vec2 worldSize() const { return {width() / pixelsPerUnit, height() / pixelsPerUnit}; }
  static std::shared_ptr<Sprite> Of(std::shared_ptr<Picture> pic, std::string name = {}, float ppu = 100) {
    auto s = std::make_shared<Sprite>();
    s->name = name.empty() && pic ? pic->name : name;
    s->picture = std::move(pic);
    s->pixelsPerUnit = ppu;
    return s;
  }
};

}  // namespace eng
