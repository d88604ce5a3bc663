#pragma once
// Resizing part of a picture with proper filtering (area averaging down, linear up), with a tint
// multiplied in, for the software renderer's ready-made copies.
#include <cstdint>
#include <vector>

#include "platform/core/picture.h"

namespace eng {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// ARGB8888 pixels (as SDL's software renderer wants them) of src's `from` part at dw × dh,
// each channel multiplied by tint (0-255 each, alpha included). Alpha is weighted so that
// transparent pixels lend no colour to the edges.
std::vector<uint32_t> ResampleTinted(const Picture& src, PixelRect from, int dw, int dh, const uint8_t tint[4]);

}  // namespace eng
