// The floor of a level frame: the same pictures and quads the game's frame draws, drawn with
// nothing but SDL calls on the same kind of software renderer. Labels become quads of their
// drawn size, already rendered, since a bare program would not lay out text every frame.
#pragma once
#include <map>
#include <memory>

#include "bench/floors/BareSdl.h"
#include "platform/render/DrawList.h"

namespace fark::bench {

class BareFrame {
 public:
  explicit BareFrame(BareCanvas& canvas) : canvas_(canvas) {}
  ~BareFrame();
  BareFrame(const BareFrame&) = delete;
  BareFrame& operator=(const BareFrame&) = delete;
  // Uploads every picture of the list once (not part of a frame).
  void prepare(const DrawList& list);
  // One frame: clear, then every command of the list.
  void draw(const DrawList& list);
  int quads() const { return quads_; }

 private:
  SDL_Texture* texture(const DrawList& list, std::size_t i);
  BareCanvas& canvas_;
  std::map<const ImageData*, SDL_Texture*> pictures_;
  std::map<std::size_t, SDL_Texture*> labels_;  // by command index
  std::map<SDL_Texture*, bool> opaque_;
  int quads_ = 0;
};

}  // namespace fark::bench
