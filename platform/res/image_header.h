#pragma once
// Reads a picture file's kind and size from its first bytes, before anything is decoded, so that
// hostile or oversized data is refused without allocating for it.
#include <optional>
#include <string_view>

namespace eng {

enum class ImageKind { Png, Jpeg, Qoi };

struct ImageHeader {
  ImageKind kind;
  int width = 0, height = 0;
};

// PNG, JPEG and QOI only; nullopt for anything else or a header that does not hold together.
std::optional<ImageHeader> ReadImageHeader(std::string_view bytes);

}  // namespace eng
