/*
 * Routes ALSA's error messages into the game's log, at detail level while a counter shows a device
 * being opened and as warnings otherwise.
 */
#include "platform/sdl/AudioLibraryMessages.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/Log.h"

#ifdef FARK_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace fark::sdl {

namespace {

// A count, not a flag, so overlapping openings stay quiet until the last one ends.
std::atomic<int> g_opening{0};

#ifdef FARK_HAVE_ALSA
extern "C" void onAlsaMessage(const char* file, int line, const char* function, int err, const char* fmt, ...) {
  char text[512];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  std::string message = std::string("ALSA lib ") + (file ? file : "?") + ":" + std::to_string(line) + ":(" +
                        (function ? function : "?") + ") " + text;
  if (err) message += ": " + std::string(snd_strerror(err));
  if (g_opening.load() > 0)
    log::detail(message);
  else
    log::warn(message);
}
#endif

}  // namespace

void audioOpeningStarts() {
#ifdef FARK_HAVE_ALSA
  static std::atomic<bool> installed{false};
  // exchange() returns the old value, so one caller alone installs the handler even when threads
  // race.
  if (!installed.exchange(true)) snd_lib_error_set_handler(onAlsaMessage);
#endif
  ++g_opening;
}

void audioOpeningEnds() { --g_opening; }

}  // namespace fark::sdl
