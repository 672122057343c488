// Every test here runs without a display or a sound card unless told otherwise: SDL's dummy
// drivers, set before any test starts SDL. Tests that want a real window start an Xvfb of their
// own and switch the video driver themselves.
#include <cstdlib>

namespace {
const bool kHeadless = [] {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();
}  // namespace
