// The input model the game reads each frame: touches, the primary pointer, the scroll wheel
// axis and the back key. Positions are screen pixels with the origin at the lower-left corner.
// Backends and the script player feed raw events; the engine folds them into one frame's state.
#pragma once
#include <string>
#include <vector>

#include "platform/Math.h"

namespace fark {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int id = 0;
  Vec2 position;
  Vec2 deltaPosition;  // change since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

// A raw event from a backend or the script player.
struct InputEvent {
  enum class Kind { Down, Move, Up, Wheel, Back, FocusLost, FocusGained, Quit } kind;
  int finger = 0;  // the mouse is 0; the first finger on the screen is the primary pointer
  Vec2 position;   // lower-left origin
  float wheel = 0;
};

class Input {
 public:
  // --- what the game reads ------------------------------------------------------------
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& touch(int i) const;  // throws MissingObject past the last touch
  const std::vector<Touch>& touches() const { return touches_; }
  bool pointerDown() const { return pointerDown_; }  // went down this frame
  bool pointerHeld() const { return pointerHeld_; }
  bool pointerUp() const { return pointerUp_; }      // released this frame
  Vec2 pointerPosition() const { return pointerPos_; }
  // "Mouse ScrollWheel" is the only axis; other names read 0.
  float axis(const std::string& name) const;
  bool backKeyDown() const { return backDown_; }

  // --- what backends and the engine use -----------------------------------------------
  void push(const InputEvent& e) { queue_.push_back(e); }
  // Folds the queued events into this frame's state. Returns focus changes and quit requests
  // through the out-parameters.
  void beginFrame(std::vector<InputEvent>& systemEvents);

 private:
  struct Finger {
    int id;
    Vec2 pos, prevPos;
    bool down, began, ended;
  };
  std::vector<InputEvent> queue_;
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false, backDown_ = false;
  Vec2 pointerPos_;
  float wheel_ = 0;
};

}  // namespace fark
