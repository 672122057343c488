// SDL events into the game's input: positions flip to the lower-left origin, the mouse is
// touch 0, touch screens give fingers 1.., their mouse echoes are dropped, and Ctrl + drag
// makes a mirrored second finger for pinching on a desktop.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/sdl/SdlInput.h"

namespace fark::sdltest {
namespace {

using K = InputEvent::Kind;
// The game's size, which the expected positions are worked out from. A mouse y becomes H - y, so
// 300 turns into 1920 - 300 = 1620.
constexpr int W = 1080, H = 1920;

// `which` tells a real mouse (0 here) from the mouse events that SDL makes up for touches, which
// carry SDL_TOUCH_MOUSEID.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}
SDL_Event mouseMove(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}
// SDL gives finger positions as fractions of the window with y running down. So (0.25, 0.5)
// becomes 0.25 * 1080 = 270 and (1 - 0.5) * 1920 = 960.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
// A nonzero `repeat` marks a press made by holding the key down, which must not count as another
// Back.
SDL_Event key(SDL_Keycode k, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = k;
  e.key.repeat = repeat;
  return e;
}
// Both the whole and the precise amount are filled in, as SDL does. The whole one drops any
// fraction, so the two agree only for whole notches.
SDL_Event wheel(float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = static_cast<Sint32>(y);
  e.wheel.preciseY = y;
  e.wheel.direction = direction;
  return e;
}
SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// The defaults let a case name only what matters: {K::Back} also demands finger 0 and no wheel
// movement.
struct Expected {
  K kind;
  int finger = 0;
  Vec2 pos{};
  float wheel = 0;
};

// `ctrl` holds for the whole sequence; a case cannot press or release it midway.
struct InputCase {
  const char* name;
  std::vector<SDL_Event> events;
  std::vector<Expected> expect;
  bool ctrl = false;
};

// The modifier state is global to SDL, so it is cleared after each case to keep a held Ctrl from
// reaching later tests.
class Translation : public ::testing::TestWithParam<InputCase> {
 protected:
  void TearDown() override { SDL_SetModState(KMOD_NONE); }
};

TEST_P(Translation, GivesTheGameItsEvents) {
  const InputCase& c = GetParam();
  SDL_SetModState(c.ctrl ? KMOD_LCTRL : KMOD_NONE);
  // One SdlInput takes the whole sequence, because the held button and the finger numbers carry
  // over from one event to the next.
  sdl::SdlInput in(W, H);
  std::vector<InputEvent> out;
  for (const SDL_Event& e : c.events) in.translate(e, out);
  // This has to stop the test on a mismatch, since the loop below indexes both lists with the same
  // counter.
  ASSERT_EQ(out.size(), c.expect.size()) << c.name;
  for (std::size_t i = 0; i < out.size(); ++i) {
    SCOPED_TRACE(std::string(c.name) + " event " + std::to_string(i));
    EXPECT_EQ(out[i].kind, c.expect[i].kind);
    EXPECT_EQ(out[i].finger, c.expect[i].finger);
    // Only touches have their position compared; for other kinds the expected one is just the
    // default.
    if (c.expect[i].kind == K::Down || c.expect[i].kind == K::Move || c.expect[i].kind == K::Up) {
      EXPECT_FLOAT_EQ(out[i].position.x, c.expect[i].pos.x);
      EXPECT_FLOAT_EQ(out[i].position.y, c.expect[i].pos.y);
    }
    EXPECT_FLOAT_EQ(out[i].wheel, c.expect[i].wheel);
  }
}

// Some cases rest on state or limits. A click at (-30, 2000) flips to y = -80, and both values are
// held at 0. Finger 79 takes number 2 again because 78 has lifted. With Ctrl the second finger
// mirrors the first about the press point (500, 920): a move to (600, 1020) puts it at (2 * 500 -
// 600, 2 * 920 - 1020) = (400, 820). After focus is lost, the late button release gives nothing,
// as the touch has already ended.
INSTANTIATE_TEST_SUITE_P(
    Events, Translation,
    ::testing::Values(
        InputCase{"click",
                  {mouseButton(SDL_MOUSEBUTTONDOWN, 100, 300), mouseButton(SDL_MOUSEBUTTONUP, 100, 300)},
                  {{K::Down, 0, {100, 1620}}, {K::Up, 0, {100, 1620}}}},
        InputCase{"drag moves only while held",
                  {mouseMove(5, 5), mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), mouseMove(50, 60),
                   mouseButton(SDL_MOUSEBUTTONUP, 90, 100), mouseMove(7, 7)},
                  {{K::Down, 0, {10, 1900}}, {K::Move, 0, {50, 1860}}, {K::Up, 0, {90, 1820}}}},
        InputCase{"touch echoes and other buttons are dropped",
                  {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID),
                   mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT),
                   mouseButton(SDL_MOUSEBUTTONUP, 10, 10, SDL_TOUCH_MOUSEID)},
                  {}},
        InputCase{"letterbox clicks land on the edge",
                  {mouseButton(SDL_MOUSEBUTTONDOWN, -30, 2000)},
                  {{K::Down, 0, {0, 0}}}},
        InputCase{"two fingers",
                  {finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f), finger(SDL_FINGERDOWN, 78, 0.75f, 0.25f),
                   finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f), finger(SDL_FINGERUP, 78, 0.75f, 0.25f),
                   finger(SDL_FINGERDOWN, 79, 0.1f, 0.1f)},
                  {{K::Down, 1, {270, 960}}, {K::Down, 2, {810, 1440}}, {K::Move, 1, {540, 960}},
                   {K::Up, 2, {810, 1440}}, {K::Down, 2, {108, 1728}}}},
        InputCase{"ctrl drag mirrors a second finger",
                  {mouseButton(SDL_MOUSEBUTTONDOWN, 500, 1000), mouseMove(600, 900),
                   mouseButton(SDL_MOUSEBUTTONUP, 650, 850)},
                  {{K::Down, 0, {500, 920}},
                   {K::Down, 1, {500, 920}},
                   {K::Move, 0, {600, 1020}},
                   {K::Move, 1, {400, 820}},
                   {K::Up, 0, {650, 1070}},
                   {K::Up, 1, {350, 770}}},
                  true},
        InputCase{"wheel notches are tenths",
                  {wheel(1), wheel(-2), wheel(1, SDL_MOUSEWHEEL_FLIPPED)},
                  {{K::Wheel, 0, {}, 0.1f}, {K::Wheel, 0, {}, -0.2f}, {K::Wheel, 0, {}, -0.1f}}},
        InputCase{"back keys, not repeats or other keys",
                  {key(SDLK_ESCAPE), key(SDLK_ESCAPE, 1), key(SDLK_BACKSPACE), key(SDLK_AC_BACK), key(SDLK_a)},
                  {{K::Back}, {K::Back}, {K::Back}}},
        InputCase{"losing focus lets go of a held touch",
                  {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                   mouseButton(SDL_MOUSEBUTTONUP, 10, 20), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
                  {{K::Down, 0, {10, 1900}}, {K::Up, 0, {10, 1900}}, {K::FocusLost}, {K::FocusGained}}},
        InputCase{"closing quits",
                  {windowEvent(SDL_WINDOWEVENT_CLOSE)},
                  {{K::Quit}}}),
    [](const auto& info) {
      // The case names contain spaces and commas, which GoogleTest does not accept, so these
      // become underscores. Two names that differ only in such characters would clash. The cast is
      // needed because isalnum is undefined for negative values.
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

}  // namespace
}  // namespace fark::sdltest
