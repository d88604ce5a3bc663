#include "server/thumbnail.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/res/picture_codec.h"
#include "platform/res/resources.h"

namespace server {

namespace {

// The game screen's world measures: a grid step, the shift of each floor, and the tile pictures' sizes (the
// body is larger than the face and sits lower left, showing the tile's depth).
constexpr float kColumn = 2.9f, kRow = 4.1f, kFloorX = 0.3f, kFloorZ = 0.5f;
constexpr float kFaceW = 5.8f, kFaceH = 8.2f, kBodyW = 6.6f, kBodyH = 9.0f, kBodyShift = 0.4f;
// Tiles are laid on a canvas this many times finer than the picture, then averaged down, so that edges
// between tiles land between pixels smoothly and the faces' details blend rather than flicker.
constexpr int kSupersample = 3;

// A tile picture laid at a size: which source column and row each canvas pixel takes. The canvas is finer than
// the thumbnail, and averaging it down smooths what this nearest-pixel sampling leaves.
struct Layer {
  const eng::Picture* picture;
  int w = 0, h = 0;
  std::vector<int> columns, rows;
  Layer(const eng::Picture& p, int w_, int h_) : picture(&p), w(w_), h(h_), columns(w_), rows(h_) {
    for (int x = 0; x < w; ++x) columns[x] = std::min(p.width - 1, static_cast<int>((x + 0.5) * p.width / w));
    for (int y = 0; y < h; ++y) rows[y] = std::min(p.height - 1, static_cast<int>((y + 0.5) * p.height / h));
  }
  const uint8_t* At(int x, int y) const {
    return &picture->rgba[(static_cast<size_t>(rows[y]) * picture->width + columns[x]) * 4];
  }
};

// Premultiplied colour, so that layering and averaging need no special cases at the edges.
struct Canvas {
  int w, h;
  std::vector<float> px;
  Canvas(int w_, int h_) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_ * 4, 0.0f) {}

  void Over(const Layer& l, int x0, int y0) {
    for (int y = std::max(0, -y0); y < l.h && y0 + y < h; ++y)
      for (int x = std::max(0, -x0); x < l.w && x0 + x < w; ++x) {
        const uint8_t* s = l.At(x, y);
        if (s[3] == 0) continue;
        float a = s[3] / 255.0f;
        float* d = &px[(static_cast<size_t>(y0 + y) * w + x0 + x) * 4];
        float keep = 1 - a;
        d[0] = s[0] * a + d[0] * keep;
        d[1] = s[1] * a + d[1] * keep;
        d[2] = s[2] * a + d[2] * keep;
        d[3] = 255 * a + d[3] * keep;
      }
  }

  // Averages k × k blocks into straight-alpha RGBA, a row of blocks at a time so that the canvas is read in order.
  std::shared_ptr<eng::Picture> Reduced(int k) const {
    auto out = eng::Picture::Make(w / k, h / k, "thumbnail");
    const int ow = out->width;
    std::vector<float> acc(static_cast<size_t>(ow) * 4);
    for (int j = 0; j < out->height; ++j) {
      std::fill(acc.begin(), acc.end(), 0.0f);
      for (int y = 0; y < k; ++y) {
        const float* p = &px[static_cast<size_t>(j * k + y) * w * 4];
        for (int i = 0; i < ow; ++i)
          for (int x = 0; x < k; ++x, p += 4) {
            float* a = &acc[static_cast<size_t>(i) * 4];
            a[0] += p[0], a[1] += p[1], a[2] += p[2], a[3] += p[3];
          }
      }
      for (int i = 0; i < ow; ++i) {
        const float* a = &acc[static_cast<size_t>(i) * 4];
        uint8_t* o = &out->rgba[(static_cast<size_t>(j) * ow + i) * 4];
        float unmul = a[3] > 0 ? 255.0f / a[3] : 0;
        for (int c = 0; c < 3; ++c) o[c] = static_cast<uint8_t>(std::clamp(a[c] * unmul + 0.5f, 0.0f, 255.0f));
        o[3] = static_cast<uint8_t>(std::clamp(a[3] / (k * k) + 0.5f, 0.0f, 255.0f));
      }
    }
    return out;
  }
};

// A face for the tile at this place, the same every time.
int FaceAt(const GridPos& p) {
  uint32_t h = static_cast<uint32_t>(p.f) * 73856093u ^ static_cast<uint32_t>(p.c) * 19349663u ^
               static_cast<uint32_t>(p.r) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<int>(h % 42);
}

}  // namespace

ThumbnailPainter::ThumbnailPainter(const std::string& assetDir) {
  eng::Resources res(assetDir);
  auto load = [&](const std::string& path) {
    auto p = res.Picture(path);
    if (!p || p->width <= 0) throw std::runtime_error("cannot read the tile picture " + res.assetDir() + "/" + path);
    return p;
  };
  for (int i = 0; i < 42; ++i) faces_[i] = load("tiles/classic/" + std::to_string(i) + ".png");
  body_ = load("tiles/body.png");
}

std::shared_ptr<eng::Picture> ThumbnailPainter::Draw(const BoardLayout& layout) const {
  if (layout.positions.empty()) return eng::Picture::Make(1, 1, "thumbnail");
  struct Tile {
    GridPos p;
    float x, z;  // centre of the face, world units
  };
  std::vector<Tile> tiles;
  float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
  for (const GridPos& p : layout.positions) {
    Tile t{p, kFloorX * p.f + kColumn * p.c, kFloorZ * p.f + kRow * p.r};
    minX = std::min(minX, t.x - kBodyShift - kBodyW / 2);
    maxX = std::max(maxX, t.x + kFaceW / 2);
    minZ = std::min(minZ, t.z - kBodyShift - kBodyH / 2);
    maxZ = std::max(maxZ, t.z + kFaceH / 2);
    tiles.push_back(t);
  }
  // Lower floors first; within a floor, as the game screen does, tiles nearer the lower left corner go on top.
  std::stable_sort(tiles.begin(), tiles.end(), [](const Tile& a, const Tile& b) {
    if (a.p.f != b.p.f) return a.p.f < b.p.f;
    return a.p.c + a.p.r > b.p.c + b.p.r;
  });

  const float spanX = maxX - minX, spanZ = maxZ - minZ;
  const float scale = std::min(kMaxWidth / spanX, kMaxHeight / spanZ);  // picture pixels per world unit
  const int w = std::clamp(static_cast<int>(std::ceil(spanX * scale - 0.01f)), 1, kMaxWidth);
  const int h = std::clamp(static_cast<int>(std::ceil(spanZ * scale - 0.01f)), 1, kMaxHeight);
  const float unit = scale * kSupersample;  // canvas pixels per world unit
  Canvas canvas(w * kSupersample, h * kSupersample);

  auto size = [&](float world) { return std::max(1, static_cast<int>(std::lround(world * unit))); };
  const Layer body(*body_, size(kBodyW), size(kBodyH));
  std::vector<Layer> faces;
  for (const auto& face : faces_) faces.emplace_back(*face, size(kFaceW), size(kFaceH));
  for (const Tile& t : tiles) {
    float cx = (t.x - minX) * unit, cy = (maxZ - t.z) * unit;  // picture rows run down, the board's rows up
    float bx = cx - kBodyShift * unit, by = cy + kBodyShift * unit;
    canvas.Over(body, static_cast<int>(std::lround(bx - body.w / 2.0f)), static_cast<int>(std::lround(by - body.h / 2.0f)));
    const Layer& f = faces[FaceAt(t.p)];
    canvas.Over(f, static_cast<int>(std::lround(cx - f.w / 2.0f)), static_cast<int>(std::lround(cy - f.h / 2.0f)));
  }
  return canvas.Reduced(kSupersample);
}

std::string ThumbnailPainter::DrawPng(const BoardLayout& layout) const {
  auto picture = Draw(layout);
  std::string error;
  auto png = eng::EncodePng(*picture, &error);
  if (!png) throw std::runtime_error("cannot encode a thumbnail: " + error);
  return *png;
}

}  // namespace server
