// SDL events into the game's input events: the mouse is touch 0, fingers are 1.., positions
// are the game's screen pixels with the origin at the lower-left corner. With the renderer's
// logical size set, SDL has already turned window coordinates into game pixels.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "platform/Input.h"

union SDL_Event;

namespace fark::sdl {

class SdlInput {
 public:
  SdlInput(int screenWidth, int screenHeight) : w_(screenWidth), h_(screenHeight) {}
  void translate(const SDL_Event& e, std::vector<InputEvent>& out);
  // The game's screen after the window was resized.
  void setScreen(int screenWidth, int screenHeight) {
    w_ = screenWidth;
    h_ = screenHeight;
  }
  // Without a touch screen, Ctrl + drag stands in for two fingers: the second mirrors the mouse
  // around the point where the press began.
  bool pinching() const { return pinch_; }

 private:
  Vec2 screen(float x, float y) const;
  void releaseAll(std::vector<InputEvent>& out);
  int w_, h_;
  bool mouseDown_ = false, pinch_ = false;
  Vec2 mouse_, pinchCentre_;
  std::map<std::int64_t, int> fingers_;  // SDL finger id → game finger 1..
  std::map<int, Vec2> fingerPos_;
};

}  // namespace fark::sdl
