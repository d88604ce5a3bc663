/*
 * Get turns a font file, style and pixel size into an open SDL_ttf face, reusing the one it holds
 * when the key matches. On a miss it reads the file through a shared mapping, or by path if
 * mapping failed, sets the face up and puts it at the front of the list. Faces past the cap are
 * closed from the back. Ids outlive the closing, so a width remembered under an id is still right
 * after a reopen.
 */
#include "platform/text/face_cache.h"

#include <SDL2/SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace eng::text {

TtfLibrary::TtfLibrary() : ok_(TTF_Init() == 0) {}

TtfLibrary::~TtfLibrary() {
  if (ok_) TTF_Quit();
}

MappedFile::MappedFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st {};
  if (fstat(fd, &st) == 0 && st.st_size > 0) {
    void* p = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (p != MAP_FAILED) {
      data_ = p;
      size_ = static_cast<size_t>(st.st_size);
    }
  }
  // The mapping outlives the descriptor.
  close(fd);
}

MappedFile::~MappedFile() {
  if (data_) munmap(data_, size_);
}

const MappedFile* FaceCache::Map(const std::string& path) {
  auto it = files_.find(path);
  if (it == files_.end()) it = files_.emplace(path, std::make_unique<MappedFile>(path)).first;
  // A failed mapping stays in files_ without data: it is not retried, and Get opens the file by
  // path.
  return it->second->data() ? it->second.get() : nullptr;
}

bool Face::Provides(char32_t cp) const { return font && TTF_GlyphIsProvided32(font, cp) != 0; }

FaceCache::~FaceCache() {
  for (auto& e : open_) TTF_CloseFont(e.face.font);
}

const Face* FaceCache::Get(const FontFile& file, int pixelSize) {
  Key key{file.path, file.faceIndex, file.synthBold, file.synthItalic, pixelSize};
  if (auto it = index_.find(key); it != index_.end()) {
    open_.splice(open_.begin(), open_, it->second);
    return &it->second->face;
  }
  if (failed_.count(key)) return nullptr;
  TTF_Font* font = nullptr;
  if (const MappedFile* mapped = Map(file.path)) {
    // SDL takes the size as an int. The stream borrows the mapping, so the mapping must outlive
    // the font.
    SDL_RWops* rw = SDL_RWFromConstMem(mapped->data(), static_cast<int>(std::min<size_t>(mapped->size(), INT32_MAX)));
    if (rw) font = TTF_OpenFontIndexRW(rw, 1, pixelSize, file.faceIndex);
  } else {
    font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.faceIndex);
  }
  if (!font) {
    // Remembered, so the same key does not go back to the disk.
    failed_[key] = true;
    return nullptr;
  }
  // Light hinting with sub-pixel placement keeps advances unrounded, so a text measures the
  // same in canvas units at every pixel size: a line that fits when measured fits when drawn.
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
  TTF_SetFontKerning(font, 1);
  int style = TTF_STYLE_NORMAL;
  if (file.synthBold) style |= TTF_STYLE_BOLD;
  if (file.synthItalic) style |= TTF_STYLE_ITALIC;
  TTF_SetFontStyle(font, style);

  // A reopened key keeps its old id; a new one gets the next number, from 1.
  auto [idIt, inserted] = ids_.emplace(key, static_cast<uint32_t>(ids_.size() + 1));
  (void)inserted;
  Face face;
  face.font = font;
  face.id = idIt->second;
  face.pixelSize = pixelSize;
  face.ascent = TTF_FontAscent(font);
  face.descent = -TTF_FontDescent(font);
  open_.push_front(Entry{key, face});
  index_[key] = open_.begin();
  // With a cap of at least 1, the new face at the front survives this loop.
  while (open_.size() > maxOpen_) {
    TTF_CloseFont(open_.back().face.font);
    index_.erase(open_.back().key);
    open_.pop_back();
  }
  return &open_.front().face;
}

}  // namespace eng::text
