// The renderer's proving scene, built with the engine's own objects: two cameras whose
// viewports hang past opposite screen edges, each with a picture and a half-transparent disc
// that straddles the border between the two, and a half-transparent panel under a best-fit
// label across the middle. expected() says what every pixel must be from the geometry alone.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/Math.h"

namespace fark::sdltest {

class TwoCameraScene {
 public:
  // W a multiple of 4 and H of 10 keep every edge on a whole pixel.
  TwoCameraScene(int W, int H);
  // Registers the scene as build index `index` of the engine.
  void registerInto(Engine& engine, int index = 0) const;

  // What pixel (x, y) (top-left origin) shows, glyphs of the label aside.
  std::array<int, 4> expected(int x, int y) const;
  // The label's box, top-left origin.
  Rect labelBox() const;
  static constexpr const char* kLabel = "Find 5 differences";
  static constexpr const char* kFont = "DejaVuSans-Bold";
  int width() const { return W_; }
  int height() const { return H_; }

  // One camera's part, in screen pixels from the camera's viewport.
  struct Layer;

 private:
  int W_, H_;
  std::shared_ptr<const struct Sprite> pictureA_, pictureB_, disc_;
};

}  // namespace fark::sdltest
