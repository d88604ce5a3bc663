/*
 * Paints the menu's table picture and cuts it into strips. The colours are built up in a float
 * buffer, first the felt and then the tiles over it, and turned into bytes at the end.
 * MenuBackgroundStrips asks the resources for kept strips first and paints only when one is
 * missing.
 */
#include "scenes/menu_background.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace scenes {

namespace {

constexpr float kPi = 3.14159265f;

// Rounded by adding a half and cutting: lround is a library call, and a million pixels call it three times each.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

// A small fixed sequence of numbers in 0..1 (the picture is the same on every run).
struct Sequence {
  uint32_t state;
  float Next() {
    // The unsigned arithmetic wraps on overflow, which is well defined. Dropping the low 8 bits
    // leaves 24, which a float holds exactly, so the result stays below 1.
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 16777216.0f;
  }
};

float RoundedDistance(float x, float y, float hw, float hh, float r) {
  float qx = std::fabs(x) - (hw - r), qy = std::fabs(y) - (hh - r);
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

}  // namespace

std::shared_ptr<eng::Picture> MenuBackgroundPicture(int width, int height) {
  auto pic = eng::Picture::Make(width, height, "menu_background");
  std::vector<float> rgb(static_cast<size_t>(width) * height * 3);

  // The felt: darker at the top and the bottom, with broad bands of light that repeat across.
  std::vector<float> bands(width);
  // Both waves make whole cycles across the width (3 and 2), which is what lets the left and right
  // edges meet. The light stays between 0.7 and 1.
  for (int x = 0; x < width; ++x) {
    float u = static_cast<float>(x) / width;
    bands[x] = 0.85f + 0.15f * std::sin(2 * kPi * 3 * u) * std::sin(2 * kPi * 2 * u + 1);
  }
  for (int y = 0; y < height; ++y) {
    float v = static_cast<float>(y) / height;
    // Brightest at v = 0.52, just below the middle. At the top the term is 0.55 * 1.04 * 1.04,
    // about 0.59, which leaves 0.41 of the light; the bottom keeps about 0.49.
    float vertical = 1 - 0.55f * std::pow(std::fabs(v - 0.52f) * 2, 2.0f);
    for (int x = 0; x < width; ++x) {
      float light = vertical * bands[x];
      float* px = &rgb[(static_cast<size_t>(y) * width + x) * 3];
      px[0] = 0.05f + 0.08f * light;
      px[1] = 0.20f + 0.24f * light;
      px[2] = 0.14f + 0.14f * light;
    }
  }

  // Scattered tiles, faint, some tilted; drawn wrapping around the sides.
  Sequence seq{20240611u};
  const int tiles = width / 48;
  // The order of the Next calls fixes the picture: one draw more or less inside the loop changes
  // the tiles after it. A width under 48 gets no tiles.
  for (int i = 0; i < tiles; ++i) {
    float cx = seq.Next() * width, cy = (0.1f + 0.8f * seq.Next()) * height;
    float hh = height * (0.035f + 0.03f * seq.Next()), hw = hh * 0.72f;
    float angle = (seq.Next() - 0.5f) * 0.9f, c = std::cos(angle), s = std::sin(angle);
    float strength = 0.05f + 0.07f * seq.Next();
    // Half the tile's diagonal is about 1.23 hh, so this square holds it at any tilt, with a
    // little room for the edge and the shadow.
    int reach = static_cast<int>(hh * 1.3f) + 2;
    for (int dy = -reach; dy <= reach; ++dy) {
      int y = static_cast<int>(cy) + dy;
      if (y < 0 || y >= height) continue;
      for (int dx = -reach; dx <= reach; ++dx) {
        // The remainder of a negative number is negative, hence the second step: with width 100,
        // column -7 becomes 93.
        int x = ((static_cast<int>(cx) + dx) % width + width) % width;
        // Turns the pixel's offset back into the tile's own axes, where the tile stands upright.
        float lx = c * dx + s * dy, ly = -s * dx + c * dy;
        float d = RoundedDistance(lx, ly, hw, hh, hh * 0.25f);
        float body = std::clamp(0.5f - d, 0.0f, 1.0f);
        // The same shape moved by two pixels along the tile's axes. Below, the factor (1 - body)
        // keeps its shadow off the face.
        float shade = std::clamp(0.5f - RoundedDistance(lx + 2, ly - 2, hw, hh, hh * 0.25f), 0.0f, 1.0f);
        float* px = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        // a soft shadow to the lower left, then the ivory face
        for (int k = 0; k < 3; ++k) px[k] *= 1 - 0.25f * shade * (1 - body);
        const float ivory[3] = {0.98f, 0.95f, 0.86f};
        for (int k = 0; k < 3; ++k) px[k] += (ivory[k] - px[k]) * strength * body;
      }
    }
  }

  // Rounding only here keeps the faint layers from losing steps on the way. The picture is opaque
  // throughout.
  for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
    pic->rgba[i * 4 + 0] = Byte(rgb[i * 3 + 0]);
    pic->rgba[i * 4 + 1] = Byte(rgb[i * 3 + 1]);
    pic->rgba[i * 4 + 2] = Byte(rgb[i * 3 + 2]);
    pic->rgba[i * 4 + 3] = 255;
  }
  return pic;
}

// The size, the number of pieces and the index are all part of the name, so different cuts never
// mix.
std::vector<std::shared_ptr<eng::Picture>> MenuBackgroundStrips(eng::Resources& res, int width, int height, int pieces) {
  auto name = [&](int i) {
    return "menu_background_" + std::to_string(width) + "x" + std::to_string(height) + "_" + std::to_string(pieces) +
           "_" + std::to_string(i);
  };
  std::vector<std::shared_ptr<eng::Picture>> strips;
  for (int i = 0; i < pieces; ++i)
    if (auto kept = res.KeptPicture(name(i))) strips.push_back(kept);
  // One missing strip means that all are drawn and kept again. With zero pieces this returns an
  // empty list without drawing.
  if (static_cast<int>(strips.size()) == pieces) return strips;
  strips = Strips(*MenuBackgroundPicture(width, height), pieces);
  for (int i = 0; i < static_cast<int>(strips.size()); ++i) res.KeepPicture(name(i), strips[i]);
  return strips;
}

std::vector<std::shared_ptr<eng::Picture>> Strips(const eng::Picture& picture, int pieces) {
  std::vector<std::shared_ptr<eng::Picture>> out;
  // An uneven cut would lose columns at the right edge and break the join, so it gives an empty
  // list instead.
  if (pieces <= 0 || picture.width % pieces != 0) return out;
  const int w = picture.width / pieces;
  for (int i = 0; i < pieces; ++i) {
    auto strip = eng::Picture::Make(w, picture.height, picture.name + "_" + std::to_string(i));
    // Copies row by row, since a strip's pixels are not contiguous in the wide picture. A width of
    // 100 in 4 pieces gives strips of 25, and strip 2 starts at column 50.
    for (int y = 0; y < picture.height; ++y)
      std::copy_n(&picture.rgba[(static_cast<size_t>(y) * picture.width + i * w) * 4], w * 4,
                  &strip->rgba[static_cast<size_t>(y) * w * 4]);
    out.push_back(strip);
  }
  return out;
}

}  // namespace scenes
