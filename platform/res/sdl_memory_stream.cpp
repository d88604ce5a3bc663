/*
 * Backs an SDL_RWops with a growing std::string. OpenStringWriter hangs a Writer on the stream,
 * and the callbacks fetch it back through Of. Reads, writes and seeks share one position, so
 * writing after a seek back replaces bytes in place.
 */
#include "platform/res/sdl_memory_stream.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace eng {

namespace {

struct Writer {
  std::string* out;
  size_t pos = 0;
};

Writer* Of(SDL_RWops* rw) { return static_cast<Writer*>(rw->hidden.unknown.data1); }

Sint64 Size(SDL_RWops* rw) { return static_cast<Sint64>(Of(rw)->out->size()); }

Sint64 Seek(SDL_RWops* rw, Sint64 offset, int whence) {
  Writer* w = Of(rw);
  Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(w->pos)
                                                                   : static_cast<Sint64>(w->out->size());
  Sint64 to = base + offset;
  // The end itself is a valid position, anything past it is not; Read subtracts the position from
  // the size and relies on this.
  if (to < 0 || to > static_cast<Sint64>(w->out->size())) return SDL_SetError("seek out of range");
  w->pos = static_cast<size_t>(to);
  return to;
}

size_t Read(SDL_RWops* rw, void* ptr, size_t size, size_t count) {
  Writer* w = Of(rw);
  if (size == 0) return 0;
  // Whole items only: with 10 bytes left and size 4, two items are read and the last 2 bytes stay.
  size_t avail = (w->out->size() - w->pos) / size;
  size_t n = std::min(avail, count);
  std::memcpy(ptr, w->out->data() + w->pos, n * size);
  w->pos += n * size;
  return n;
}

size_t Write(SDL_RWops* rw, const void* ptr, size_t size, size_t count) {
  Writer* w = Of(rw);
  size_t bytes = size * count;
  // Grows only by what passes the end: 8 bytes written at position 4 of 10 make the string 12
  // long.
  if (w->pos + bytes > w->out->size()) w->out->resize(w->pos + bytes);
  std::memcpy(w->out->data() + w->pos, ptr, bytes);
  w->pos += bytes;
  return count;
}

int Close(SDL_RWops* rw) {
  // Frees the Writer but not the string, which belongs to the caller.
  delete Of(rw);
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

SDL_RWops* OpenStringWriter(std::string* out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->size = Size;
  rw->seek = Seek;
  rw->read = Read;
  rw->write = Write;
  rw->close = Close;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = new Writer{out};
  return rw;
}

}  // namespace eng
