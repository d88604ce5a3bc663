/*
 * Supplies the menu's sprites and builds images and buttons from them. Get looks for a shipped
 * file first and otherwise asks Drawn, which paints a small picture pixel by pixel from signed
 * distances and caches it by shape and colour. Picture puts the result on an image and picks its
 * scaling, and PictureButton adds a button to that image. Sliced pictures have a cache of their
 * own.
 */
#include "scenes/menu_art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace eng;

namespace scenes {

namespace {

constexpr int kRoundedSize = 32;   // pixels of the rounded stand-in
constexpr float kRadius = 11;      // its corner radius; the slice border follows it
constexpr int kDiscSize = 64;

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Coverage of a pixel centre at distance d inside (negative) or outside (positive) an edge.
float Coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

// Blends one pixel; x and y must lie inside the picture. The coverage scales the colour's alpha,
// which gives the shapes soft edges.
void Put(Picture& p, int x, int y, Color c, float cover) {
  if (cover <= 0) return;
  uint8_t* px = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
  // Over whatever is there already (straight alpha).
  float a = c.a * cover, under = px[3] / 255.0f * (1 - a), out = a + under;
  // A fully transparent result is left alone, because the lines below divide by this alpha.
  if (out <= 0) return;
  px[0] = Byte((c.r * a + px[0] / 255.0f * under) / out);
  px[1] = Byte((c.g * a + px[1] / 255.0f * under) / out);
  px[2] = Byte((c.b * a + px[2] / 255.0f * under) / out);
  px[3] = Byte(out);
}

// Folds the point into one quadrant and measures from the centre of the corner's circle. For a 32
// pixel box with radius 11, the centre gives -5 - 11 = -16 and the corner pixel (0.5, 0.5) gives
// about 14.8 - 11 = 3.8, so it stays empty.
float RoundedDistance(float x, float y, float w, float h, float r) {
  float qx = std::fabs(x - w / 2) - (w / 2 - r), qy = std::fabs(y - h / 2) - (h / 2 - r);
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// A five-pointed star's signed distance (approximate, good enough for small marks).
float StarDistance(float x, float y, float cx, float cy, float R) {
  // Picture rows run downwards, so y is flipped to make angle 0 point up, where the first point of
  // the star goes.
  float px = x - cx, py = cy - y;
  float angle = std::atan2(px, py), radius = std::sqrt(px * px + py * py);
  const float sector = 2 * 3.14159265f / 5;
  // Folds the full turn into one sector of -36 to 36 degrees around the nearest point. At 0 the
  // cosine is 1 and the edge is R; at 36 degrees it is 0 and the edge is 0.45 R, so 14 and 6.3 for
  // R = 14.
  float a = std::fmod(std::fabs(angle) + sector / 2, sector) - sector / 2;
  // Between the outer radius R at the points and 0.45 R between them.
  float edge = R * (0.45f + 0.55f * std::pow(std::cos(a * 2.5f), 8.0f));
  return radius - edge;
}

std::shared_ptr<Picture> DrawStandIn(Color c, StandIn shape) {
  std::shared_ptr<Picture> p;
  switch (shape) {
    case StandIn::Rounded: {
      p = Picture::Make(kRoundedSize, kRoundedSize, "stand-in");
      for (int y = 0; y < p->height; ++y)
        for (int x = 0; x < p->width; ++x)
          Put(*p, x, y, c, Coverage(RoundedDistance(x + 0.5f, y + 0.5f, kRoundedSize, kRoundedSize, kRadius)));
      break;
    }
    case StandIn::Disc: {
      p = Picture::Make(kDiscSize, kDiscSize, "stand-in");
      // The disc's radius is 31 in a 64 pixel picture: the spare pixel leaves room for the soft
      // edge.
      float r = kDiscSize / 2.0f;
      for (int y = 0; y < p->height; ++y)
        for (int x = 0; x < p->width; ++x)
          Put(*p, x, y, c, Coverage(std::hypot(x + 0.5f - r, y + 0.5f - r) - (r - 1)));
      break;
    }
    default: {
      // One to three stars in a row, the missing ones dim.
      int lit = shape == StandIn::Stars1 ? 1 : shape == StandIn::Stars2 ? 2 : 3;
      p = Picture::Make(96, 32, "stand-in");
      // Each star stays in its own 32 pixel cell, with centres at x = 16, 48 and 80. For Stars2
      // the cells 0 and 1 take the colour and cell 2 the dim black.
      for (int s = 0; s < 3; ++s) {
        Color col = s < lit ? c : Color{0, 0, 0, 0.3f};
        for (int y = 0; y < p->height; ++y)
          for (int x = 32 * s; x < 32 * (s + 1); ++x)
            Put(*p, x, y, col, Coverage(StarDistance(x + 0.5f, y + 0.5f, 32 * s + 16.0f, 17, 14)));
      }
      break;
    }
  }
  return p;
}

}  // namespace

// The cache goes by name alone, so the border of the first successful call holds for later ones. A
// missing file leaves a null entry, and the next call looks again.
std::shared_ptr<Sprite> MenuArt::SlicedPicture(const std::string& name, float border) {
  auto& slot = sliced_[name];
  if (!slot) {
    // The UI pictures ship at two pixels per unit: a border of `border` units is twice as many pixels.
    slot = Has(name) ? kit_.Sprite(name, 2 * border) : nullptr;
    if (!slot || !slot->picture) return nullptr;
  }
  return slot;
}

bool MenuArt::Has(const std::string& name) const {
  return kit_.res().FullPath("ui/" + name + ".png").has_value();
}

std::shared_ptr<Sprite> MenuArt::Drawn(Color color, StandIn shape) {
  char key[96];
  // Colours that agree to three decimals share one sprite; the shape's number keeps equal colours
  // of different shapes apart.
  std::snprintf(key, sizeof key, "%d/%.3f/%.3f/%.3f/%.3f", static_cast<int>(shape), color.r, color.g, color.b, color.a);
  auto& slot = drawn_[key];
  if (!slot) {
    slot = Sprite::Of(DrawStandIn(color, shape), "stand-in", 100);  // one pixel per unit
    // The border of 12 pixels holds the whole rounded corner, and the 8 pixels left in the middle
    // are what stretches.
    if (shape == StandIn::Rounded)
      for (float& b : slot->border) b = kRadius + 1;
  }
  return slot;
}

std::shared_ptr<Sprite> MenuArt::Get(const std::string& name, Color fallback, StandIn shape,
                                     const std::string& spriteName) {
  std::shared_ptr<Sprite> s = Has(name) ? kit_.Sprite(name) : Drawn(fallback, shape);
  if (spriteName.empty() || !s) return s;
  // The sprite may be shared through the cache, so the name goes on a copy; renaming the original
  // would change it for its other users.
  auto named = std::make_shared<Sprite>(*s);
  named->name = spriteName;
  return named;
}

Image* MenuArt::Picture(const std::string& objName, GameObject* parent, Vec2 pos, Vec2 size, const std::string& picture,
                        Color fallback, StandIn shape, Anchor a) {
  Image* img = kit_.Box(objName, parent, pos, size, Color::White(), {}, a);
  img->sprite = Get(picture, fallback, shape);
  if (img->sprite && img->sprite->border[0] > 0) img->type = Image::Type::Sliced;
  else img->preserveAspect = Has(picture);
  return img;
}

Button* MenuArt::PictureButton(const std::string& objName, GameObject* parent, Vec2 pos, Vec2 size,
                               const std::string& picture, Color fallback, std::function<void()> onClick, StandIn shape,
                               Anchor a) {
  Image* img = Picture(objName, parent, pos, size, picture, fallback, shape, a);
  auto* b = img->gameObject()->AddComponent<Button>();
  if (onClick) b->AddListener(std::move(onClick));
  return b;
}

}  // namespace scenes
