/*
 * Answers questions about language and network and makes the device vibrate, asking the system on
 * first need and keeping what it learns: the language for good, the network state for about a
 * second, the rumble device until destruction. A vibration that no device plays becomes a shake of
 * the window.
 */
#include "platform/sdl/SdlPlatform.h"

#include <SDL2/SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "platform/Trace.h"
#include "platform/sdl/WindowShake.h"

namespace fark::sdl {

SdlPlatform::~SdlPlatform() {
  if (controller_) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller_));
  if (haptic_) SDL_HapticClose(static_cast<SDL_Haptic*>(haptic_));
  // Runs after both devices are closed, and only if rumble() started these subsystems.
  if (rumbleTried_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
}

std::string SdlPlatform::systemLanguage() {
  if (!override_.empty()) return override_;
  if (language_) return *language_;
  // Asking is slow on some systems, and the answer does not change while the game runs.
  std::string found;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    for (SDL_Locale* l = locales; l->language; ++l) {
      std::string code = l->language;
      if (l->country) code += std::string("_") + l->country;
      std::string name = languageNameForLocale(code);
      // A first locale that maps to "Unknown" gives way to the next one. If all do, "Unknown" is
      // the answer; English stands in only when no name was found.
      if (found.empty() || found == "Unknown") found = name;
      if (found != "Unknown") break;
    }
    SDL_free(locales);
  }
  language_ = found.empty() ? "English" : found;
  return *language_;
}

bool SdlPlatform::anyNetworkInterfaceUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
    // An interface is listed once per address, and an entry may have none, so the null test comes
    // first.
    if (!a->ifa_addr || !(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK)) continue;
    int family = a->ifa_addr->sa_family;
    up = family == AF_INET || family == AF_INET6;
  }
  freeifaddrs(list);
  return up;
}

bool SdlPlatform::internetReachable() {
  // The game asks around its ad buttons; the interfaces are read at most once a second.
  std::uint32_t now = SDL_GetTicks();
  // The flag lets the first call through even within the first second. Unsigned subtraction keeps
  // the age right when the tick counter wraps.
  if (!reachKnown_ || now - reachCheckedMs_ > 1000) {
    reachable_ = anyNetworkInterfaceUp();
    reachKnown_ = true;
    reachCheckedMs_ = now;
  }
  return reachable_;
}

bool SdlPlatform::rumble() {
  if (!rumbleTried_) {
    // Set before the search, so a machine without a rumble device is searched once, not at every
    // vibration.
    rumbleTried_ = true;
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i)
      if (SDL_IsGameController(i))
        if (SDL_GameController* gc = SDL_GameControllerOpen(i)) {
          if (SDL_GameControllerHasRumble(gc)) controller_ = gc;
          else SDL_GameControllerClose(gc);
        }
    if (!controller_ && SDL_NumHaptics() > 0)
      if (SDL_Haptic* h = SDL_HapticOpen(0)) {
        if (SDL_HapticRumbleInit(h) == 0) haptic_ = h;
        else SDL_HapticClose(h);
      }
  }
  // Full strength on both motors for 150 ms; a failed call returns false, which makes vibrate()
  // shake the window.
  if (controller_) return SDL_GameControllerRumble(static_cast<SDL_GameController*>(controller_), 0xffff, 0xffff, 150) == 0;
  if (haptic_) return SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(haptic_), 1.0f, 150) == 0;
  return false;
}

void SdlPlatform::vibrate() {
  if (Trace::get().enabled()) Trace::get().event("vibrate");
  if (!rumble()) WindowShake::get().start(SDL_GetTicks());
}

}  // namespace fark::sdl
