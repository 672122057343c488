// Draws a DrawList through an SDL_Renderer: the window's and the software one share it, so the
// two paths can only differ where SDL's own drivers differ.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Fonts.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/ImageTextures.h"
#include "platform/sdl/LabelCache.h"
#include "platform/sdl/Occlusion.h"
#include "platform/sdl/RestCopies.h"
#include "platform/sdl/ScaledCopies.h"
#include "platform/sdl/SurfacePainter.h"

#include <SDL2/SDL_pixels.h>
#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_render.h>

struct SDL_Renderer;
struct SDL_Surface;

namespace fark::sdl {

class SdlRenderer : public Renderer {
 public:
  // Draws through `renderer`, which the caller destroys after this object. Labels are measured
  // with `fonts` (the engine's, so drawing and best fit agree); without one it opens its own.
  explicit SdlRenderer(SDL_Renderer* renderer, Fonts* fonts = nullptr);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Clears and draws the list into the current target; presenting is the owner's business.
  void draw(const DrawList& list) override;
#if FARK_WEB
  // Textures of pictures decoded off the page's thread, a few stripes within the budget; each
  // drawn frame does this first, and a start that waits for pictures before any frame does it itself.
  void uploadAhead(double budgetMs);
#endif
  // Draws the last list again into a texture of the game's size and writes that: the window's
  // own back buffer is gone once presented, and a screenshot should not depend on the window.
  bool savePng(const std::string& path) override;

  // The current target's pixels as RGBA rows, top row first (before presenting).
  bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);
  // The last list drawn again into a texture of its size, read back as RGBA.
  bool renderToPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);

  // For the software driver drawing into a surface of our own: fills, blends and copies at
  // their own size go straight into its pixels, where SDL 2.26's software paths are slow.
  void drawDirectlyInto(SDL_Surface* surface);

  // Moves everything drawn by this many game pixels (the window's stand-in for vibration).
  void setOffset(Vec2 offset) { offset_ = offset; }
  // Output pixels per game pixel, so labels are drawn sharp in a large or HiDPI window.
  void setLabelScale(float scale) { labelScale_ = scale > 0 ? scale : 1; }
  // For a window: pictures are drawn from their textures only, so their pixels are let go.
  void releasePixelsOnUpload(bool on) { images_.releasePixelsOnUpload(on); }

  struct Stats {
    int texturesMade = 0;   // pictures taken in (a texture, or for the painter the facts about its pixels)
    int labelsRendered = 0; // label looks drawn with SDL_ttf
    std::size_t labelsCached = 0;
    int scaledMade = 0;  // pictures stretched for the painter
    std::size_t scaledKept = 0;
    std::size_t restMade = 0;  // pictures filtered once to the size they show at (window)
    std::size_t restKept = 0;
  };
  Stats stats() const;
  SDL_Renderer* sdl() const { return renderer_; }

 private:
  void drawCommands(const DrawList& list, float labelScale);
  void quad(const DrawCmd& cmd, const std::vector<SDL_Rect>* pieces, const SDL_Rect* shown);
  void planVisibility(const DrawList& list);
  void prepareRestCopies(const DrawList& list);
  void aroundCore(const DrawCmd& cmd, const ImageTexture& t, SDL_Rect src, SDL_Rect dst, std::uint8_t a,
                  const std::vector<SDL_Rect>* pieces, const SDL_Rect& core, bool opaque);
  void sampleFor(const ImageTexture& t, const SDL_Rect& src, const SDL_Rect& dst);
  void fillPieces(const SDL_Rect& dst, SDL_Color c, const std::vector<SDL_Rect>* pieces);
  void copyPieces(const DrawCmd& cmd, const ImageTexture& t, SDL_Rect src, SDL_Rect dst, std::uint8_t a,
                  const std::vector<SDL_Rect>& pieces, bool opaque, bool flip);
  void paintPicture(const DrawCmd& cmd, const ImageTexture& t, SDL_Rect src, SDL_Rect dst, std::uint8_t alpha,
                    const std::vector<SDL_Rect>* pieces);
  void paintFill(const SDL_Rect& dst, Rgba8 c, const std::vector<SDL_Rect>* pieces);
  void label(const DrawCmd& cmd, float labelScale);
  void clip(const DrawCmd& cmd);
  void flushSdl();
  std::vector<SDL_Rect> uncovered(const DrawList& list);

  SDL_Renderer* renderer_;
  std::unique_ptr<Fonts> ownFonts_;
  Fonts* fonts_;
  ImageTextures images_;
  LabelCache labels_;
  ScaledCopies scaled_;
  RestCopies rests_;
  std::int64_t frame_ = 0;
  Vec2 offset_;
  float labelScale_ = 1;
  bool clippedAway_ = false;
  std::unique_ptr<SurfacePainter> painter_;
  bool sdlPending_ = false;  // SDL holds queued commands the painter must not overtake
  DrawList last_;
  // What of each command is left to see under the opaque ones drawn after it (see Occlusion).
  struct Visible {
    bool hidden = false;
    bool cut = false;  // drawn as `pieces` rather than whole
    SDL_Rect shown{0, 0, 0, 0};  // the quad within its clip
    std::vector<SDL_Rect> pieces;
    SDL_Rect band{0, 0, 0, 0};  // its opaque rows, when the rest of it is see-through
  };
  const SDL_Rect* currentBand_ = nullptr;
  std::vector<Visible> visible_;
  Occlusion occlusion_;
  bool unscaledOutput_ = false;  // one game pixel is one output pixel
  std::vector<SDL_Vertex> geometry_;
  std::vector<int> indices_;
};

}  // namespace fark::sdl
