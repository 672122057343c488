/*
 * Loads a picture through SDL_image, brings it to one 32-bit layout and copies it row by row into
 * an opaque Image. Each failing step frees the surface it still holds, fills err if given and
 * returns a default Image. No state outlives a call.
 */
#include "PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

namespace forge {

Image readPicture(const std::string& path, std::string* err) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        if (err) *err = "cannot read " + path + ": no such file";
        return Image();
    }
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        if (err) *err = "cannot read " + path + ": not a readable PNG or JPEG picture (" + SDL_GetError() + ")";
        return Image();
    }
    // One layout for every source format: 8-bit straight RGBA in a 32-bit word.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    // The conversion made its own surface, so the loaded one is freed before the null check and no
    // later exit has to.
    SDL_FreeSurface(loaded);
    if (!rgba) {
        if (err) *err = "cannot read " + path + ": " + SDL_GetError();
        return Image();
    }
    Image out(rgba->w, rgba->h, false);
    if (!out.valid()) {
        SDL_FreeSurface(rgba);
        if (err) *err = "cannot read " + path + ": picture too large";
        return Image();
    }
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch in bytes, since SDL may pad them beyond w * 4.
        const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch));
        uint32_t* dst = out.row(y);
        for (int x = 0; x < rgba->w; ++x) {
            const uint32_t p = src[x];
            const uint32_t a = p >> 24;
            if (a == 255) {
                dst[x] = p;
                continue;
            }
            // Over white, rounded: the same colour whatever the file's format.
            uint32_t v = 0xFF000000u;
            // Black at alpha 128 gives (0 + 255 * 127 + 127) / 255 = 127 in each channel.
            for (int s = 0; s < 24; s += 8) {
                const uint32_t c = (p >> s) & 255;
                v |= ((c * a + 255 * (255 - a) + 127) / 255) << s;
            }
            dst[x] = v;
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    out.markDirty();
    return out;
}

}  // namespace forge
