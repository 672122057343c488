#include "platform/Input.h"

#include <algorithm>

#include "platform/Ref.h"

namespace fark {

const Touch& Input::touch(int i) const {
  if (i < 0 || i >= touchCount()) throw MissingObject("no touch " + std::to_string(i));
  return touches_[static_cast<std::size_t>(i)];
}

float Input::axis(const std::string& name) const { return name == "Mouse ScrollWheel" ? wheel_ : 0.f; }

void Input::beginFrame(std::vector<InputEvent>& systemEvents) {
  // Fingers that ended last frame are gone now; the rest start the frame where they stood.
  std::erase_if(fingers_, [](const Finger& f) { return f.ended; });
  for (auto& f : fingers_) {
    f.prevPos = f.pos;
    f.began = false;
  }
  wheel_ = 0;
  backDown_ = false;

  std::vector<InputEvent> later;
  for (const InputEvent& e : queue_) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == e.finger; });
    switch (e.kind) {
      case InputEvent::Kind::Down:
        if (it == fingers_.end()) {
          fingers_.push_back(Finger{e.finger, e.position, e.position, true, true, false});
        } else if (it->ended || !it->down) {
          later.push_back(e);
        } else {
          it->pos = e.position;
        }
        break;
      case InputEvent::Kind::Move:
        // Moves after a press in the same frame wait: the press must be seen where it began,
        // or a quick drag would look like a tap at its end point.
        if (it != fingers_.end() && it->began)
          later.push_back(e);
        else if (it != fingers_.end() && !it->ended)
          it->pos = e.position;
        break;
      case InputEvent::Kind::Up:
        if (it == fingers_.end()) break;
        // A press and release inside one frame still shows the press for a frame first.
        if (it->began) {
          later.push_back(e);
        } else {
          it->pos = e.position;
          it->ended = true;
          it->down = false;
        }
        break;
      case InputEvent::Kind::Wheel: wheel_ += e.wheel; break;
      case InputEvent::Kind::Back: backDown_ = true; break;
      default: systemEvents.push_back(e); break;
    }
  }
  queue_ = std::move(later);

  touches_.clear();
  pointerDown_ = pointerUp_ = false;
  pointerHeld_ = false;
  for (const Finger& f : fingers_) {
    TouchPhase ph = f.began ? TouchPhase::Began
                    : f.ended ? TouchPhase::Ended
                    : (f.pos == f.prevPos ? TouchPhase::Stationary : TouchPhase::Moved);
    touches_.push_back(Touch{f.id, f.pos, f.began ? Vec2{} : f.pos - f.prevPos, ph});
    // The primary pointer is the first finger on the screen: the mouse on a desktop, the
    // first touch on a phone, whatever number the backend gave it.
    if (&f == &fingers_.front()) {
      pointerDown_ = f.began;
      pointerUp_ = f.ended;
      pointerHeld_ = f.down;
      pointerPos_ = f.pos;
    }
  }
}

}  // namespace fark
