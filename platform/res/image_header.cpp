/*
 * Checks the leading fields of PNG, QOI and JPEG data and returns kind and size without touching
 * pixels. Big32 and Big16 do no bounds check, so each reader tests the length before it calls
 * them. The three signatures differ, so at most one reader accepts and their order does not change
 * the answer.
 */
#include "platform/res/image_header.h"

#include <cstdint>

namespace eng {

namespace {

uint32_t Big32(std::string_view b, size_t at) {
  // Goes through unsigned char so that a byte such as 0x80 counts as 128 and is not sign-extended
  // over the higher bytes.
  auto u = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(b[at + i])); };
  return u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3);
}

uint16_t Big16(std::string_view b, size_t at) {
  auto u = [&](size_t i) { return static_cast<uint16_t>(static_cast<unsigned char>(b[at + i])); };
  return static_cast<uint16_t>(u(0) << 8 | u(1));
}

std::optional<ImageHeader> ReadPng(std::string_view b) {
  // Signature, then the first chunk must be IHDR of length 13.
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // 33 is the signature (8) plus the whole IHDR chunk: length 4, type 4, data 13 and checksum 4.
  if (b.size() < 33 || b.substr(0, 8) != kSignature) return std::nullopt;
  if (Big32(b, 8) != 13 || b.substr(12, 4) != "IHDR") return std::nullopt;
  uint32_t w = Big32(b, 16), h = Big32(b, 20);
  // The upper bound also makes the casts to int below fit.
  if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return std::nullopt;
  return ImageHeader{ImageKind::Png, static_cast<int>(w), static_cast<int>(h)};
}

bool IsStartOfFrame(unsigned char m) {
  // SOF0..SOF15, except DHT (C4), JPG (C8) and DAC (CC), which share the range.
  return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

std::optional<ImageHeader> ReadJpeg(std::string_view b) {
  if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF || static_cast<unsigned char>(b[1]) != 0xD8)
    return std::nullopt;
  size_t i = 2;
  while (i < b.size()) {
    if (static_cast<unsigned char>(b[i]) != 0xFF) return std::nullopt;
    while (i < b.size() && static_cast<unsigned char>(b[i]) == 0xFF) ++i;  // fill bytes
    if (i >= b.size()) return std::nullopt;
    unsigned char marker = static_cast<unsigned char>(b[i++]);
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length field
    // At the start of scan (DA) the compressed data begins, so a frame header must have come
    // before it.
    if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA || marker == 0x00) return std::nullopt;
    if (i + 2 > b.size()) return std::nullopt;
    uint16_t length = Big16(b, i);
    // The length counts its own two bytes. A value of 0 would leave i where it is.
    if (length < 2 || i + length > b.size()) return std::nullopt;
    if (IsStartOfFrame(marker)) {
      // Length (2), precision (1), height (2) and width (2) make 7 bytes, which puts height at 3
      // and width at 5.
      if (length < 7) return std::nullopt;
      int h = Big16(b, i + 3), w = Big16(b, i + 5);
      if (w == 0 || h == 0) return std::nullopt;  // height 0 (set later by DNL) is not supported
      return ImageHeader{ImageKind::Jpeg, w, h};
    }
    // With a first segment of length 16, i goes from 4 to 20, the next marker.
    i += length;
  }
  return std::nullopt;
}

// "qoif", width and height, 3 or 4 channels, colour space 0 or 1; the data ends with seven 0 bytes and a 1.
std::optional<ImageHeader> ReadQoi(std::string_view b) {
  if (b.size() < 14 + 8 || b.substr(0, 4) != "qoif") return std::nullopt;
  uint32_t w = Big32(b, 4), h = Big32(b, 8);
  const auto channels = static_cast<unsigned char>(b[12]), space = static_cast<unsigned char>(b[13]);
  if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff || (channels != 3 && channels != 4) || space > 1)
    return std::nullopt;
  return ImageHeader{ImageKind::Qoi, static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace

std::optional<ImageHeader> ReadImageHeader(std::string_view bytes) {
  if (auto png = ReadPng(bytes)) return png;
  if (auto qoi = ReadQoi(bytes)) return qoi;
  return ReadJpeg(bytes);
}

}  // namespace eng
