/*
 * Finds shipped files under one asset folder and turns them into bytes, text, pictures and
 * sprites. Names are checked before they are joined to dir_, by FullPath for files and by Names
 * for folders. Pictures are cached by path and sprites by path and geometry, so callers who ask
 * twice share one object, and changing it changes it for all of them. Failed loads are not cached
 * and are tried again on the next call.
 */
#include "platform/res/resources.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/core/shipped_data.h"
#include "platform/res/file_io.h"
#include "platform/res/image_header.h"
#include "platform/res/picture_codec.h"
#include "platform/res/resource_name.h"

namespace eng {

namespace {

constexpr size_t kMaxTextBytes = 16u << 20;
constexpr size_t kMaxFileBytes = 64u << 20;

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string Stem(const std::string& path) {
  size_t slash = path.rfind('/');
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = file.rfind('.');
  // "Levels/level_305.json" gives "level_305" and "a.b.png" gives "a.b"; a name whose only dot
  // comes first, like ".x", stays whole.
  return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
}

}  // namespace

// Trailing slashes are dropped because paths are joined with their own "/"; a bare "/" is kept.
Resources::Resources(std::string assetDir) : dir_(assetDir.empty() ? DefaultAssetDir() : std::move(assetDir)) {
  while (dir_.size() > 1 && dir_.back() == '/') dir_.pop_back();
}

std::string Resources::DefaultAssetDir() { return ShippedDataDir(); }

std::optional<std::string> Resources::FullPath(const std::string& path) const {
  if (!IsSafeResourceName(path)) return std::nullopt;
  std::string full = dir_ + "/" + path;
  if (!IsRegularFile(full)) return std::nullopt;
  return full;
}

std::vector<std::string> Resources::Names(const std::string& folder) const {
  std::vector<std::string> names;
  if (!IsSafeResourceName(folder)) return names;
  std::error_code ec;
  // With ec, a folder that cannot be opened gives an empty list, not an exception.
  for (const auto& entry : std::filesystem::directory_iterator(dir_ + "/" + folder, ec))
    if (entry.is_regular_file(ec)) names.push_back(entry.path().stem().string());
  // Directory order is unspecified; sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::string> Resources::Bytes(const std::string& path) const {
  auto full = FullPath(path);
  return full ? ReadFileBytes(*full, kMaxFileBytes) : std::nullopt;
}

std::optional<std::string> Resources::Text(const std::string& name) {
  // Checked before the extension is added, which could hide a bad name: ".." would become
  // "...json", an acceptable part.
  if (!IsSafeResourceName(name)) return std::nullopt;
  // The .json file wins when both exist, and if it cannot be read the .txt is not tried.
  for (const char* ext : {".json", ".txt"})
    if (auto full = FullPath(name + ext)) return ReadFileBytes(*full, kMaxTextBytes);
  return std::nullopt;
}

std::shared_ptr<eng::Picture> Resources::Picture(const std::string& path) {
  if (auto it = pictures_.find(path); it != pictures_.end()) return it->second;
  auto bytes = Bytes(path);
  if (!bytes) return nullptr;
  PictureLimits shipped;
  shipped.allowQoi = true;
  if (!decodeWhenDrawn_) {
    auto pic = DecodePicture(*bytes, nullptr, shipped);
    if (!pic) return nullptr;
    pic->name = Stem(path);
    pictures_[path] = pic;
    return pic;
  }
  // Only the header now; the pixels when the picture is first drawn (see Picture::decodeLater).
  auto header = ReadImageHeader(*bytes);
  // The limits DecodePicture applies, tested now so that an oversized picture fails here and not
  // at its first drawing.
  if (!header || header->width > shipped.maxWidth || header->height > shipped.maxHeight) return nullptr;
  auto pic = std::make_shared<eng::Picture>();
  pic->width = header->width;
  pic->height = header->height;
  pic->name = Stem(path);
  // The callback owns the file's bytes, since the locals are gone when it runs; through the
  // shared_ptr, copies of it share one buffer.
  pic->decodeLater = [data = std::make_shared<std::string>(std::move(*bytes)), shipped](eng::Picture& p) {
    auto decoded = DecodePicture(*data, nullptr, shipped);
    // Callers may already have used the size from the header, so pixels of another size are not
    // accepted.
    if (decoded && decoded->width == p.width && decoded->height == p.height) {
      p.rgba = std::move(decoded->rgba);
    } else {
      // All zero means fully transparent; a 2x3 picture gets 24 bytes.
      p.rgba.assign(static_cast<size_t>(p.width) * p.height * 4, 0);  // a damaged file shows nothing
    }
  };
  pictures_[path] = pic;
  return pic;
}

std::shared_ptr<eng::Picture> Resources::KeptPicture(const std::string& name) const {
  auto it = kept_.find(name);
  return it == kept_.end() ? nullptr : it->second;
}

void Resources::KeepPicture(const std::string& name, std::shared_ptr<eng::Picture> picture) {
  // Replaces whatever was kept under this name. kept_ is separate from pictures_, so Picture does
  // not find these.
  kept_[name] = std::move(picture);
}

std::shared_ptr<eng::Sprite> Resources::Sprite(const std::string& path, float pixelsPerUnit, Vec2 pivot) {
  return RegionSprite(path, {}, pixelsPerUnit, pivot);
}

std::shared_ptr<eng::Sprite> Resources::RegionSprite(const std::string& path, Rect region, float pixelsPerUnit,
                                                     Vec2 pivot) {
  // Holds every argument that shapes the sprite: one path at 50 and at 100 pixels per unit gives
  // two sprites over the same cached picture.
  auto key = std::make_tuple(path, pixelsPerUnit, pivot.x, pivot.y, region.x, region.y, region.width, region.height);
  if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
  auto pic = Picture(path);
  if (!pic || pixelsPerUnit <= 0) return nullptr;
  auto sprite = eng::Sprite::Of(pic, pic->name, pixelsPerUnit);
  sprite->pivot = pivot;
  sprite->rect = region;
  sprites_[key] = sprite;
  return sprite;
}

}  // namespace eng
