#pragma once
// Pictures to and from file bytes: PNG and JPEG decoding (shipped files and web answers alike), QOI decoding
// (shipped pictures that must load fast: QOI decodes several times faster than PNG) and PNG encoding
// (thumbnails, screenshots).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/picture.h"

namespace eng {

struct PictureLimits {
  int maxWidth = 4096;
  int maxHeight = 4096;
  size_t maxBytes = 64u << 20;
  // QOI is for the game's own shipped pictures; what comes from elsewhere (web answers) stays PNG or JPEG.
  bool allowQoi = false;
};

// Decodes PNG or JPEG bytes (and QOI when the limits allow it) into straight-alpha RGBA. Anything else, a picture larger than the
// limits or damaged data gives nullptr and, when asked, the reason.
std::shared_ptr<Picture> DecodePicture(std::string_view bytes, std::string* error = nullptr,
                                       const PictureLimits& limits = {});

// PNG bytes of the picture; nullopt (and the reason) when the picture is malformed.
std::optional<std::string> EncodePng(const Picture& picture, std::string* error = nullptr);

// Encodes and writes atomically (a temporary file renamed over the target).
bool SavePng(const Picture& picture, const std::string& path, std::string* error = nullptr);

}  // namespace eng
