// fark_bare [--screen WxH] PICTURE...
// The bare program the start-up and memory benchmarks measure Fark against: start SDL, decode
// the given pictures and upload them, draw one frame of the first two, and exit.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "bench/floors/BareSdl.h"

int main(int argc, char** argv) {
  using namespace fark::bench;
  int width = 1080, height = 1920;
  std::vector<std::string> pictures;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--screen") == 0 && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "fark_bare: --screen takes WxH\n");
        return 2;
      }
    } else {
      pictures.emplace_back(argv[i]);
    }
  }
  if (pictures.size() < 2) {
    std::fprintf(stderr, "usage: fark_bare [--screen WxH] UPPER.png LOWER.png [MORE.png...]\n");
    return 2;
  }
  try {
    initBareSdl();
    BareCanvas canvas(width, height);
    std::vector<SDL_Surface*> decoded;
    std::vector<SDL_Texture*> textures;
    for (auto& p : pictures) {
      decoded.push_back(decodeRgba(p));
      textures.push_back(upload(canvas, decoded.back()));
    }
    drawTwoPictures(canvas, textures[0], textures[1]);
    // Everything is held to the end, as a level holds its pictures while it is played.
    for (auto* t : textures) freeTexture(t);
    for (auto* s : decoded) freePicture(s);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fark_bare: %s\n", e.what());
    return 1;
  }
  return 0;
}
