/*
 * Resizes in two passes, across and then down, so the cost per pixel follows the sum of the two
 * filter widths and not their product. Taps works out the source positions and weights for each
 * axis once. Colours stay multiplied by alpha between the passes and are divided by it only when
 * the final pixel is packed.
 */
#include "platform/draw/picture_resample.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// One source position and its share of an output pixel. The shares of one output pixel add up to
// 1, apart from rounding.
struct Tap {
  int index;
  float weight;
};

// For each output position along one axis, the source positions and weights that make it.
std::vector<std::vector<Tap>> Taps(int srcStart, int srcLen, int dstLen) {
  std::vector<std::vector<Tap>> out(dstLen);
  float scale = static_cast<float>(srcLen) / dstLen;
  for (int i = 0; i < dstLen; ++i) {
    auto& taps = out[i];
    if (scale > 1) {  // shrinking: the area each output pixel covers
      float a = i * scale, b = a + scale;
      for (int s = static_cast<int>(a); s < srcLen && s < b; ++s) {
        // The overlap of source pixel s with the span from a to b. Shrinking 3 pixels to 2 gives a
        // scale of 1.5: output 0 covers 0 to 1.5 and takes 2/3 of pixel 0 and 1/3 of pixel 1.
        float w = std::min(b, s + 1.0f) - std::max(a, static_cast<float>(s));
        if (w > 0) taps.push_back({srcStart + s, w / scale});
      }
    } else {  // growing: between the two nearest source centres
      float c = (i + 0.5f) * scale - 0.5f;
      // Floor is needed because c can be negative. Growing 2 pixels to 4, output 0 has c = -0.25,
      // so s0 = -1 and f = 0.75; both taps are clamped to pixel 0 and still add up to 1.
      int s0 = static_cast<int>(std::floor(c));
      float f = c - s0;
      int lo = std::clamp(s0, 0, srcLen - 1), hi = std::clamp(s0 + 1, 0, srcLen - 1);
      taps.push_back({srcStart + lo, 1 - f});
      taps.push_back({srcStart + hi, f});
    }
  }
  return out;
}

}  // namespace

std::vector<uint32_t> ResampleTinted(const Picture& src, PixelRect from, int dw, int dh, const uint8_t tint[4]) {
  std::vector<uint32_t> out(static_cast<size_t>(dw) * dh);
  if (dw <= 0 || dh <= 0 || from.w <= 0 || from.h <= 0) return out;
  auto tx = Taps(from.x, from.w, dw), ty = Taps(from.y, from.h, dh);
  // Across first, on alpha-weighted colour, for the source rows in use.
  std::vector<float> rows(static_cast<size_t>(from.h) * dw * 4);
  for (int r = 0; r < from.h; ++r) {
    // Nothing here clips from, so it must lie inside the picture.
    const uint8_t* line = &src.rgba[static_cast<size_t>(from.y + r) * src.width * 4];
    float* dst = &rows[static_cast<size_t>(r) * dw * 4];
    for (int i = 0; i < dw; ++i) {
      float acc[4] = {0, 0, 0, 0};
      for (const Tap& t : tx[i]) {
        const uint8_t* p = line + t.index * 4;
        float a = p[3] * t.weight;
        acc[0] += p[0] * a;
        acc[1] += p[1] * a;
        acc[2] += p[2] * a;
        acc[3] += a;
      }
      std::copy(acc, acc + 4, dst + i * 4);
    }
  }
  const float tr = tint[0] / 255.0f, tg = tint[1] / 255.0f, tb = tint[2] / 255.0f, ta = tint[3] / 255.0f;
  for (int j = 0; j < dh; ++j)
    for (int i = 0; i < dw; ++i) {
      float acc[4] = {0, 0, 0, 0};
      for (const Tap& t : ty[j]) {
        // Tap indexes count from the top of the picture, but rows starts at from.y.
        const float* p = &rows[(static_cast<size_t>(t.index - from.y) * dw + i) * 4];
        for (int k = 0; k < 4; ++k) acc[k] += p[k] * t.weight;
      }
      float a = acc[3];
      // Dividing by the summed alpha brings back the plain colour. A fully transparent pixel has
      // no colour to bring back and becomes 0.
      float inv = a > 0 ? 1.0f / a : 0;
      auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
      uint32_t R = byte(acc[0] * inv * tr), G = byte(acc[1] * inv * tg), B = byte(acc[2] * inv * tb);
      uint32_t A = byte(a * ta);
      out[static_cast<size_t>(j) * dw + i] = A << 24 | R << 16 | G << 8 | B;
    }
  return out;
}

}  // namespace eng
