#include "platform/res/png_writer.h"

#include <zlib.h>

#include <cstdlib>
#include <vector>

namespace eng {

namespace {

// zlib's level 3: half the time of its default level for a file a few percent larger (a board picture of
// 120 × 110 pixels: 1.6 ms and 24 kB against 3 ms and 22 kB).
constexpr int kLevel = 3;

void Be32(std::string& out, uint32_t v) {
  out += static_cast<char>(v >> 24);
  out += static_cast<char>(v >> 16);
  out += static_cast<char>(v >> 8);
  out += static_cast<char>(v);
}

void Chunk(std::string& out, const char type[4], const std::string& data) {
  Be32(out, static_cast<uint32_t>(data.size()));
  std::string body(type, 4);
  body += data;
  out += body;
  Be32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

int Paeth(int a, int b, int c) {
  int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// One row with its filter byte first: the filter whose output bytes, read as signed, add up to the least.
// `trial` is scratch space of the row's size.
void FilterRow(const uint8_t* row, const uint8_t* above, size_t bytes, std::vector<uint8_t>& trial,
               std::vector<uint8_t>& out) {
  static constexpr size_t kPixel = 4;
  int bestFilter = 0;
  long bestSum = -1;
  for (int filter = 0; filter < 5; ++filter) {
    if (!above && (filter == 2 || filter == 4)) continue;  // on the first row these equal None and Sub
    long sum = 0;
    for (size_t i = 0; i < bytes; ++i) {
      int a = i >= kPixel ? row[i - kPixel] : 0, b = above ? above[i] : 0,
          c = above && i >= kPixel ? above[i - kPixel] : 0;
      int predicted = filter == 0 ? 0 : filter == 1 ? a : filter == 2 ? b : filter == 3 ? (a + b) / 2 : Paeth(a, b, c);
      uint8_t v = static_cast<uint8_t>(row[i] - predicted);
      sum += v < 128 ? v : 256 - v;
    }
    if (bestSum < 0 || sum < bestSum) bestSum = sum, bestFilter = filter;
  }
  out.push_back(static_cast<uint8_t>(bestFilter));
  for (size_t i = 0; i < bytes; ++i) {
    int a = i >= kPixel ? row[i - kPixel] : 0, b = above ? above[i] : 0, c = above && i >= kPixel ? above[i - kPixel] : 0;
    int predicted = bestFilter == 0   ? 0
                    : bestFilter == 1 ? a
                    : bestFilter == 2 ? b
                    : bestFilter == 3 ? (a + b) / 2
                                      : Paeth(a, b, c);
    trial[i] = static_cast<uint8_t>(row[i] - predicted);
  }
  out.insert(out.end(), trial.begin(), trial.begin() + static_cast<long>(bytes));
}

}  // namespace

std::string WritePng(const uint8_t* rgba, int width, int height) {
  const size_t stride = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> filtered;
  filtered.reserve((stride + 1) * height);
  std::vector<uint8_t> scratch(stride);
  for (int y = 0; y < height; ++y)
    FilterRow(rgba + stride * y, y > 0 ? rgba + stride * (y - 1) : nullptr, stride, scratch, filtered);

  uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, filtered.data(),
                static_cast<uLong>(filtered.size()), kLevel) != Z_OK)
    return {};
  packed.resize(packedSize);

  std::string out("\x89PNG\r\n\x1a\n", 8);
  std::string header;
  Be32(header, static_cast<uint32_t>(width));
  Be32(header, static_cast<uint32_t>(height));
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, adaptive filters, not interlaced
  Chunk(out, "IHDR", header);
  Chunk(out, "IDAT", packed);
  Chunk(out, "IEND", {});
  return out;
}

}  // namespace eng
