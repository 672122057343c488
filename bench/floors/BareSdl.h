// The least a program can do to show Fark's pictures with SDL: the yardstick every benchmark
// divides by. Plain SDL calls only, no engine, so the floor moves only with the machine.
#pragma once
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace fark::bench {

// SDL started with no window (the dummy video driver), PNG decoding ready.
void initBareSdl();

// A w×h RGBA picture with SDL's software renderer drawing into it, as headless Fark draws.
class BareCanvas {
 public:
  BareCanvas(int width, int height);
  ~BareCanvas();
  BareCanvas(const BareCanvas&) = delete;
  BareCanvas& operator=(const BareCanvas&) = delete;
  SDL_Renderer* renderer() const { return renderer_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Waits for the software driver to finish what it was given.
  void finish();

 private:
  int width_, height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// Decodes a PNG to RGBA pixels; throws std::runtime_error naming the file when it cannot.
SDL_Surface* decodeRgba(const std::string& path);
// A texture of the picture, owned by the canvas's renderer; the surface is not freed.
SDL_Texture* upload(BareCanvas& canvas, SDL_Surface* picture);
void freePicture(SDL_Surface* s);
void freeTexture(SDL_Texture* t);

// Draws the two pictures the way a level shows them: one in each half of the screen, fitted.
void drawTwoPictures(BareCanvas& canvas, SDL_Texture* upper, SDL_Texture* lower);

}  // namespace fark::bench
