#pragma once
// The alpha mask a text is drawn into, run by run, and the coloured picture made from it.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/picture.h"

struct SDL_Surface;

namespace eng::text {

class CoverageCanvas {
 public:
  CoverageCanvas(int width, int height);
  int width() const { return w_; }
  int height() const { return h_; }
  // Lays the alpha of a white ARGB8888 surface over the mask with its top-left at (x, y); what
  // falls outside is cut.
  void Draw(SDL_Surface* surface, int x, int y);
  // Straight alpha: every pixel has the colour, its alpha is coverage × the colour's alpha.
  std::shared_ptr<Picture> ToPicture(Color color) const;

 private:
  int w_, h_;
  std::vector<uint8_t> alpha_;
};

}  // namespace eng::text
