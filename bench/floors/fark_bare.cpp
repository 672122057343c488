// fark_bare [--screen WxH] [--no-draw] PICTURE...
// The bare program the start-up and memory benchmarks measure Fark against: start SDL, decode
// the given pictures and upload them, draw one frame of the first two, and exit. With
// --no-draw it only decodes and holds them, as headless Fark holds a level's pictures.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "bench/floors/BareSdl.h"

int main(int argc, char** argv) {
  using namespace fark::bench;
  int width = 1080, height = 1920;
  bool draw = true;
  std::vector<std::string> pictures;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--screen") == 0 && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "fark_bare: --screen takes WxH\n");
        return 2;
      }
    } else if (std::strcmp(argv[i], "--no-draw") == 0) {
      draw = false;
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
    std::vector<SDL_Surface*> decoded;
    for (auto& p : pictures) decoded.push_back(decodeRgba(p));
    std::vector<SDL_Texture*> textures;
    if (draw) {
      BareCanvas canvas(width, height);
      for (auto* s : decoded) textures.push_back(upload(canvas, s));
      drawTwoPictures(canvas, textures[0], textures[1]);
      for (auto* t : textures) freeTexture(t);
    }
    // Everything is held to the end, as a level holds its pictures while it is played.
    for (auto* s : decoded) freePicture(s);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fark_bare: %s\n", e.what());
    return 1;
  }
  return 0;
}
