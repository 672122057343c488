// Textures for decoded pictures, made on the render thread the first time a picture is drawn and
// kept in the picture itself (ImageData::texture), so the next frame finds it without a lookup.
#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/Resources.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace fark::sdl {

struct ImageTexture {
  SDL_Texture* texture = nullptr;
  bool opaque = false;  // every pixel has full alpha: drawn without blending when not faded
  bool uniform = false;  // every pixel is the same: any stretch of it is a filled rectangle
  std::uint8_t rgba[4] = {0, 0, 0, 0};  // the first pixel (the only colour when uniform)
  int width = 0, height = 0;
  // Whether every pixel of this part of the picture (and its neighbours, which filtering reads)
  // has full alpha: the middle of a framed panel hides what is under it though its corners do
  // not. Known for textures only (the window's pictures).
  bool opaqueIn(int x, int y, int w, int h) const;
  // The tallest run of whole rows of this part of the picture that are opaque by the same
  // measure (a bar whose top edge is rounded is opaque below it), as [top, bottom) picture
  // rows; false when there is none.
  bool opaqueRows(int x, int y, int w, int h, int& top, int& bottom) const;

  // The smallest part of the picture outside which every pixel is the first pixel's colour
  // (rgba): a dimming frame around a spotlight's hole, a plain panel with a small emblem. A
  // stretch of that margin is a filled rectangle, which costs a software rasteriser no texture
  // reads. `margin` is false when nothing is left outside it. Known for textures only, as
  // opaqueIn, and for see-through pictures (an opaque one is drawn without blending already).
  bool margin = false;
  int coreX = 0, coreY = 0, coreW = 0, coreH = 0;

  // Blocks of kBlock×kBlock pixels; prefix sums of the blocks holding a pixel below full alpha.
  static constexpr int kBlock = 8;
  int blocksWide = 0, blocksHigh = 0;
  std::vector<int> seeThrough;  // (blocksWide + 1) × (blocksHigh + 1)
};

class ImageTextures {
 public:
  explicit ImageTextures(SDL_Renderer* renderer);
  ~ImageTextures();
  ImageTextures(const ImageTextures&) = delete;
  ImageTextures& operator=(const ImageTextures&) = delete;

  // The texture for a picture, made now if this renderer has none for it; nullptr on failure.
  // With `makeTexture` false only the facts about its pixels are sure to be there: a renderer
  // that paints pictures from their own pixels needs no second copy of them.
  const ImageTexture* get(const ImageData& image, bool makeTexture = true);
  // Frees textures whose pictures went away since the last call. Pictures may die on any
  // thread, but SDL's render calls belong to this one, so their textures wait here.
  void collect();
  // A window draws only from textures: the pixels are let go once uploaded.
  void releasePixelsOnUpload(bool on) { releasePixels_ = on; }
#if FARK_WEB
  // Uploads stripes of the pictures lined up to be uploaded before they are shown
  // (platform/web/PictureUploads.h), the front one first, until about `budgetMs` has gone: a
  // level picture whole is a task of over 100 ms on a slow phone. Once a frame, before drawing.
  void uploadAhead(double budgetMs);
#endif
  std::uint64_t owner() const { return owner_; }
  // Pictures taken in, each once however often drawn.
  int made() const { return made_; }

 private:
  struct Held;
  Held* adopt(const ImageData& image);
#if FARK_WEB
  // Uploads the next `rows` rows of the picture's texture; true once nothing is left to do
  // (whole, or it could not be made: drawing then tries the whole picture again).
  bool uploadRows(const ImageData& image, int rows);
  int frame_ = 0;
#endif
  struct Graveyard {
    std::mutex mu;
    std::vector<SDL_Texture*> textures;
  };
  SDL_Renderer* renderer_;
  std::uint64_t owner_;
  std::shared_ptr<Graveyard> graveyard_ = std::make_shared<Graveyard>();
  int made_ = 0;
  bool warned_ = false;
  bool releasePixels_ = false;
};

}  // namespace fark::sdl
