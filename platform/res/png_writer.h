#pragma once
// PNG bytes of straight-alpha RGBA pixels, written with zlib: 8-bit RGBA, each row filtered with whichever of the
// five PNG filters leaves the smallest sum, deflated at a fast zlib level. It keeps no state, so any number of
// threads may write pictures at once (a web service draws board pictures on its request threads).
#include <cstdint>
#include <string>

namespace eng {

// `rgba` holds width × height × 4 bytes, rows top to bottom. Empty on a zlib failure.
std::string WritePng(const uint8_t* rgba, int width, int height);

}  // namespace eng
