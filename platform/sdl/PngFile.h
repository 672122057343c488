// Writing a picture as a PNG file so that a failed write is known: the picture is encoded in
// memory, then written and closed with every step checked. Writing straight through SDL_image
// reports success on a full disk or on /dev/full.
#pragma once
#include <string>

struct SDL_Surface;

namespace fark::sdl {

// False with the reason in `error` when PATH was not written whole.
bool writePngFile(SDL_Surface* surface, const std::string& path, std::string& error);

}  // namespace fark::sdl
