// Reads a photograph or drawing from a PNG or JPEG file, whatever its pixel format (palette,
// grey, RGB, RGBA, 16-bit), into an opaque picture. Transparent pixels are laid over white, so
// an RGB file and an RGBA file of the same picture give the same pixels.
#pragma once
#include <string>

#include "Image.h"

namespace forge {

// On failure returns an invalid Image and says why in err, naming the file.
Image readPicture(const std::string& path, std::string* err);

}  // namespace forge
