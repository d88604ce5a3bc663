#pragma once
// Open SDL_ttf faces, one per (font file, face index, synthesised style, pixel size), the least
// recently used closed past a cap. Font files are mapped into memory once and shared by all their
// faces: FreeType reads glyphs while shaping and drawing, and through a file each read is a seek. Holding a TtfLibrary keeps SDL_ttf initialised: TTF_Init and
// TTF_Quit count their calls themselves (SDL_ttf ≥ 2.0.18), so every text system takes its own
// reference and the library shuts down with the last one.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/text/font_catalog.h"

struct _TTF_Font;

namespace eng::text {

class TtfLibrary {
 public:
  TtfLibrary();
  ~TtfLibrary();
  TtfLibrary(const TtfLibrary&) = delete;
  TtfLibrary& operator=(const TtfLibrary&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

struct Face {
  _TTF_Font* font = nullptr;
  uint32_t id = 0;  // stable for the same file, index, style and size, even after reopening
  int pixelSize = 0;
  int ascent = 0, descent = 0;  // pixels above and below the baseline (descent positive)
  bool Provides(char32_t cp) const;
};

// A font file mapped read-only (pages load as FreeType touches them).
class MappedFile {
 public:
  explicit MappedFile(const std::string& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  const void* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  void* data_ = nullptr;
  size_t size_ = 0;
};

class FaceCache {
 public:
  explicit FaceCache(size_t maxOpenFaces = 48) : maxOpen_(maxOpenFaces) {}
  ~FaceCache();
  FaceCache(const FaceCache&) = delete;
  FaceCache& operator=(const FaceCache&) = delete;

  // Null when the file cannot be opened. The pointer stays valid until the next Get.
  const Face* Get(const FontFile& file, int pixelSize);
  size_t openFaces() const { return open_.size(); }

 private:
  using Key = std::tuple<std::string, int, bool, bool, int>;
  struct Entry {
    Key key;
    Face face;
  };
  const MappedFile* Map(const std::string& path);

  // Declared first so it is destroyed last, after the faces reading from it.
  std::map<std::string, std::unique_ptr<MappedFile>> files_;
  size_t maxOpen_;
  std::list<Entry> open_;  // most recently used first
  std::map<Key, std::list<Entry>::iterator> index_;
  std::map<Key, uint32_t> ids_;
  std::map<Key, bool> failed_;
};

}  // namespace eng::text
