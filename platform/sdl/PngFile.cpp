/*
 * Encodes a surface as PNG into a string through a custom SDL_RWops, then writes the string out
 * with stdio. The callbacks find the string through the stream's data1, so that is set before
 * encoding starts.
 */
#include "platform/sdl/PngFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace fark::sdl {

namespace {

std::string& bufferOf(SDL_RWops* rw) { return *static_cast<std::string*>(rw->hidden.unknown.data1); }

Sint64 sizeOf(SDL_RWops* rw) { return static_cast<Sint64>(bufferOf(rw).size()); }
// The encoder only appends; asking where it is is all the seeking it does.
Sint64 seekIn(SDL_RWops* rw, Sint64 offset, int whence) {
  if (offset != 0 || whence == RW_SEEK_SET) return whence == RW_SEEK_SET && offset == 0 ? 0 : -1;
  return sizeOf(rw);
}
size_t readNothing(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t append(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  bufferOf(rw).append(static_cast<const char*>(data), size * count);
  return count;
}
// Frees the stream alone; the string is writePngFile()'s and is still to be written out.
int closeNothing(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

bool writePngFile(SDL_Surface* surface, const std::string& path, std::string& error) {
  std::string png;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) {
    error = SDL_GetError();
    return false;
  }
  rw->size = sizeOf;
  rw->seek = seekIn;
  rw->read = readNothing;
  rw->write = append;
  rw->close = closeNothing;
  rw->hidden.unknown.data1 = &png;
  // The 1 has SDL_image close rw, so it must not be freed here.
  if (IMG_SavePNG_RW(surface, rw, 1) != 0 || png.size() < 8) {
    error = std::string("cannot encode the picture: ") + IMG_GetError();
    return false;
  }
  // Opened only after encoding, so a picture that fails to encode leaves an existing file
  // untouched.
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    error = std::strerror(errno);
    return false;
  }
  // fwrite may only fill stdio's buffer; fflush makes a full disk show here.
  bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size() && std::fflush(f) == 0;
  if (!ok) error = std::strerror(errno);
  // Closes after a failed write too, keeping the first error.
  if (std::fclose(f) != 0 && ok) {
    ok = false;
    error = std::strerror(errno);
  }
  return ok;
}

}  // namespace fark::sdl
