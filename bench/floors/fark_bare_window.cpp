// fark_bare_window [--frames N] [--screen WxH] PICTURE...
// The bare program the windowed benchmarks measure Fark against: open a window the way the game
// does (fitted to the display, GL renderer with vsync, drawn at the game's size), decode the
// pictures with SDL2_image and upload them, then draw the first two, one in each half of the
// screen, for N frames paced to 60 a second, and quit. The uploaded pictures' pixels are freed,
// as a careful program would. Prints "frames N" on stdout.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  int width = 1080, height = 1920, frames = 1;
  std::vector<std::string> pictures;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::max(1, std::atoi(argv[++i]));
    else if (std::strcmp(argv[i], "--screen") == 0 && i + 1 < argc) std::sscanf(argv[++i], "%dx%d", &width, &height);
    else pictures.emplace_back(argv[i]);
  }
  if (pictures.size() < 2) {
    std::fprintf(stderr, "usage: fark_bare_window [--frames N] [--screen WxH] UPPER.png LOWER.png [MORE.png...]\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "fark_bare_window: %s\n", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  // The game's window: 0.9 of the usable display height at the game's aspect.
  SDL_Rect usable{0, 0, 1280, 1024};
  SDL_GetDisplayUsableBounds(0, &usable);
  double h = usable.h * 0.9, w = h * width / height;
  if (w > usable.w * 0.9) {
    w = usable.w * 0.9;
    h = w * height / width;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(std::lround(w)),
                                        static_cast<int>(std::lround(h)), SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!r) {
    std::fprintf(stderr, "fark_bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RenderSetLogicalSize(r, width, height);
  std::vector<SDL_Texture*> textures;
  for (auto& p : pictures) {
    SDL_Surface* s = IMG_Load(p.c_str());
    if (!s) {
      std::fprintf(stderr, "fark_bare_window: %s: %s\n", p.c_str(), IMG_GetError());
      return 1;
    }
    textures.push_back(SDL_CreateTextureFromSurface(r, s));
    SDL_FreeSurface(s);
  }
  const Uint64 freq = SDL_GetPerformanceFrequency();
  int shown = 0;
  for (; shown < frames; ++shown) {
    Uint64 start = SDL_GetPerformanceCounter();
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) frames = shown;
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (int i = 0; i < 2; ++i) {
      int tw = 0, th = 0;
      SDL_QueryTexture(textures[static_cast<std::size_t>(i)], nullptr, nullptr, &tw, &th);
      float scale = static_cast<float>(width) / static_cast<float>(tw);
      float half = static_cast<float>(height) / 2;
      SDL_FRect dst{0, static_cast<float>(i) * half + (half - static_cast<float>(th) * scale) / 2, static_cast<float>(width),
                    static_cast<float>(th) * scale};
      SDL_RenderCopyF(r, textures[static_cast<std::size_t>(i)], nullptr, &dst);
    }
    SDL_RenderPresent(r);
    // The game's own pacing where vsync does not wait: at most 60 frames a second.
    double spentMs = static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 / static_cast<double>(freq);
    if (frames > 1 && spentMs < 1000.0 / 60) SDL_Delay(static_cast<Uint32>((1000.0 / 60 - spentMs)));
  }
  std::printf("frames %d\n", shown);
  for (auto* t : textures) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
