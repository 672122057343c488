/*
 * Judges first from the environment, then from the driver SDL really opened, whether a window
 * could be seen. On success the video and event subsystems stay open for the caller.
 */
#include "app/DisplayCheck.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

namespace fark::app {

namespace {

bool isSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

const char* kHowElse = "run it with --headless, or under a virtual X server: xvfb-run -a fark";

}  // namespace

std::string openDisplay() {
  const bool driverChosen = isSet("SDL_VIDEODRIVER");
  if (!driverChosen && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY"))
    return std::string("no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); ") + kHowElse;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return std::string("no display to open the window on (") + SDL_GetError() + "); " + kHowElse;
  const char* driver = SDL_GetCurrentVideoDriver();
  std::string name = driver ? driver : "";
  // SDL can succeed with a driver that shows nothing. Unless SDL_VIDEODRIVER asked for it, that
  // counts as a failure, and the subsystems opened above are closed again.
  if (!driverChosen && (name == "offscreen" || name == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return "no display to open the window on (SDL found only its \"" + name + "\" driver); " + kHowElse;
  }
  return "";
}

}  // namespace fark::app
