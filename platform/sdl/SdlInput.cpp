/*
 * Turns one SDL event at a time into zero or more game input events, appended to the caller's
 * list. What is held is remembered between calls: the mouse press with its optional mirrored
 * second finger, and each touch with its last position. A move or release with no recorded press
 * yields nothing, which keeps Down and Up paired. Losing focus releases everything held before the
 * loss itself is reported.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace fark::sdl {

namespace {
InputEvent make(InputEvent::Kind k, int finger = 0, Vec2 p = {}) {
  InputEvent e{k};
  e.finger = finger;
  e.position = p;
  return e;
}
}  // namespace

Vec2 SdlInput::screen(float x, float y) const {
  // Clicks on the letterbox bars land on the nearest edge of the picture.
  float W = static_cast<float>(w_), H = static_cast<float>(h_);
  // SDL counts y downwards and the game upwards: with a height of 480, y = 100 becomes 380, and y
  // = -5 gives 485, clamped to 480.
  return {std::clamp(x, 0.f, W), std::clamp(H - y, 0.f, H)};
}

void SdlInput::releaseAll(std::vector<InputEvent>& out) {
  if (mouseDown_) {
    out.push_back(make(InputEvent::Kind::Up, 0, mouse_));
    if (pinch_) out.push_back(make(InputEvent::Kind::Up, 1, pinchCentre_ * 2 - mouse_));
  }
  mouseDown_ = pinch_ = false;
  // Each finger lifts at its last known place. With the maps cleared, a late SDL_FINGERUP finds no
  // entry and sends no second Up.
  for (auto& [id, p] : fingerPos_) out.push_back(make(InputEvent::Kind::Up, id, p));
  fingers_.clear();
  fingerPos_.clear();
}

void SdlInput::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
  using K = InputEvent::Kind;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Touches arrive as fingers too; their synthetic mouse copies would tap twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_) break;
      mouseDown_ = true;
      mouse_ = screen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      out.push_back(make(K::Down, 0, mouse_));
      // Ctrl counts only at the moment of the press; letting it go during the drag does not end
      // the pinch.
      if (SDL_GetModState() & KMOD_CTRL) {
        pinch_ = true;
        pinchCentre_ = mouse_;
        out.push_back(make(K::Down, 1, mouse_));
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      mouse_ = screen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      out.push_back(make(K::Move, 0, mouse_));
      // The second finger is computed, not stored: pressed at x = 100 and dragged to 130, it sits
      // at 200 - 130 = 70. It is not clamped, so it can leave the screen.
      if (pinch_) out.push_back(make(K::Move, 1, pinchCentre_ * 2 - mouse_));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouse_ = screen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      out.push_back(make(K::Up, 0, mouse_));
      if (pinch_) out.push_back(make(K::Up, 1, pinchCentre_ * 2 - mouse_));
      mouseDown_ = pinch_ = false;
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      float notches = e.wheel.preciseY != 0 ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      // A purely sideways scroll has no vertical part and ends here.
      if (notches == 0) break;
      InputEvent w = make(K::Wheel, 0, mouse_);
      w.wheel = notches * 0.1f;
      out.push_back(w);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& f = e.tfinger;
      // SDL gives touch positions as fractions of the window, so they are scaled to game pixels
      // before the flip.
      Vec2 p = screen(f.x * static_cast<float>(w_), f.y * static_cast<float>(h_));
      auto it = fingers_.find(f.fingerId);
      if (e.type == SDL_FINGERDOWN) {
        if (it != fingers_.end()) break;
        // The lowest free number from 1 is taken, 0 being the mouse: with 1 and 3 held, a new
        // touch becomes 2.
        int id = 1;
        while (fingerPos_.count(id)) ++id;
        fingers_[f.fingerId] = id;
        fingerPos_[id] = p;
        out.push_back(make(K::Down, id, p));
      } else if (it != fingers_.end()) {
        int id = it->second;
        fingerPos_[id] = p;
        out.push_back(make(e.type == SDL_FINGERUP ? K::Up : K::Move, id, p));
        if (e.type == SDL_FINGERUP) {
          fingers_.erase(it);
          fingerPos_.erase(id);
        }
      }
      break;
    }
    case SDL_KEYDOWN: {
      // A key held down sends one Back, not a stream of them.
      if (e.key.repeat) break;
      SDL_Keycode k = e.key.keysym.sym;
      if (k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK) out.push_back(make(K::Back));
      break;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) out.push_back(make(K::FocusGained));
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The release may never reach a window without focus; a touch must not stay held.
        releaseAll(out);
        out.push_back(make(K::FocusLost));
      }
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) out.push_back(make(K::Quit));
      break;
    case SDL_QUIT: out.push_back(make(K::Quit)); break;
    default: break;
  }
}

}  // namespace fark::sdl
