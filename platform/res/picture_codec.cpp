#include "platform/res/picture_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>

#include "platform/res/file_io.h"
#include "platform/res/image_header.h"
#include "platform/res/png_writer.h"

namespace eng {

namespace {

std::shared_ptr<Picture> Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return nullptr;
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Any surface SDL_image hands back (paletted, grey, RGB, with a colour key) as straight RGBA. One that is
// RGBA already (QOI, most PNGs of the game) is copied as it is: SDL's conversion would cost more than the
// decoding did.
std::shared_ptr<Picture> ToPicture(SDL_Surface* decoded) {
  SurfacePtr converted;
  SDL_Surface* rgba = decoded;
  if (decoded->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_HasColorKey(decoded)) {
    converted.reset(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) return nullptr;
    rgba = converted.get();
  }
  auto pic = std::make_shared<Picture>();
  pic->width = rgba->w;
  pic->height = rgba->h;
  if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
  const size_t row = static_cast<size_t>(rgba->w) * 4;
  const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
  if (static_cast<size_t>(rgba->pitch) == row) {
    // One pass over the pixels: a large picture costs its copy, not a clearing first.
    pic->rgba.assign(pixels, pixels + row * rgba->h);
  } else {
    pic->rgba.resize(row * rgba->h);
    for (int y = 0; y < rgba->h; ++y) std::memcpy(pic->rgba.data() + row * y, pixels + rgba->pitch * y, row);
  }
  if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
  return pic;
}

}  // namespace

std::shared_ptr<Picture> DecodePicture(std::string_view bytes, std::string* error, const PictureLimits& limits) {
  if (bytes.size() > limits.maxBytes || bytes.size() > INT_MAX) return Fail(error, "picture data too large");
  auto header = ReadImageHeader(bytes);
  if (!header || (header->kind == ImageKind::Qoi && !limits.allowQoi)) return Fail(error, "not a PNG or JPEG picture");
  if (header->width > limits.maxWidth || header->height > limits.maxHeight)
    return Fail(error, "picture too large: " + std::to_string(header->width) + "x" + std::to_string(header->height));
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return Fail(error, SDL_GetError());
  // The type is named so that SDL_image never guesses at formats without a signature (TGA).
  const char* type = header->kind == ImageKind::Png ? "PNG" : header->kind == ImageKind::Qoi ? "QOI" : "JPG";
  SurfacePtr decoded(IMG_LoadTyped_RW(rw, 1, type));
  if (!decoded) return Fail(error, std::string("damaged picture: ") + IMG_GetError());
  if (decoded->w != header->width || decoded->h != header->height) return Fail(error, "damaged picture header");
  auto pic = ToPicture(decoded.get());
  if (!pic) return Fail(error, std::string("cannot convert picture: ") + SDL_GetError());
  return pic;
}

std::optional<std::string> EncodePng(const Picture& picture, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<std::string> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (picture.width <= 0 || picture.height <= 0 || picture.width > 32768 || picture.height > 32768)
    return fail("picture has no valid size");
  if (picture.rgba.size() != static_cast<size_t>(picture.width) * picture.height * 4)
    return fail("picture pixels do not match its size");
  std::string out = WritePng(picture.rgba.data(), picture.width, picture.height);
  if (out.empty()) return fail("PNG encoding failed: zlib could not compress the pixels");
  return out;
}

bool SavePng(const Picture& picture, const std::string& path, std::string* error) {
  auto bytes = EncodePng(picture, error);
  return bytes && WriteFileAtomically(path, *bytes, error);
}

}  // namespace eng
