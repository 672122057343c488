// What of a rectangle is left to see once the opaque rectangles drawn after it are laid over
// it. The window's renderer walks a frame from its last command back to its first, so each
// layer is cut down to the parts nothing opaque later covers: on a software GL rasteriser
// every pixel drawn and then overwritten costs as much as one that shows.
#pragma once
#include <vector>

#include <SDL2/SDL_rect.h>

namespace fark::sdl {

class Occlusion {
 public:
  // Beyond this many pieces a layer is drawn whole. The pieces of one layer go in one call, so
  // this only bounds the vertices and the cutting.
  static constexpr std::size_t kMaxPieces = 64;
  // Covers beyond this many are not kept, nor ones too small to save more than they cost to test.
  static constexpr std::size_t kMaxCovers = 64;
  static constexpr int kLeastCover = 64 * 64;

  void clear() { covers_.clear(); }
  // The parts of `r` no cover added so far overlaps, at most kMaxPieces of them; `r` itself
  // when it would take more. Empty when `r` is hidden.
  void visibleParts(const SDL_Rect& r, std::vector<SDL_Rect>& out) const;
  // Something opaque will be drawn over this rectangle (after what is asked about next).
  void cover(const SDL_Rect& r);
  std::size_t covers() const { return covers_.size(); }

 private:
  std::vector<SDL_Rect> covers_;  // largest first: they cut the most with the fewest pieces
};

// The parts of r outside cut (at most four).
void subtractRect(const SDL_Rect& r, const SDL_Rect& cut, std::vector<SDL_Rect>& out);

}  // namespace fark::sdl
