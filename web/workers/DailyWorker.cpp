// The daily level's worker on the web: the page sends a date ("2027-01-04") and gets the made
// level back as bytes (game/daily/DailyLevelBytes.h). It runs the very generator the game
// runs natively, so a day's level is the same on every build; only the thread differs.
#include <emscripten.h>

#include <string>
#include <vector>

#include "game/daily/DailyLevelBytes.h"

extern "C" EMSCRIPTEN_KEEPALIVE void fark_daily_make(char* data, int size) {
  using namespace fark::game;
  const std::string text(data, static_cast<std::size_t>(size > 0 ? size : 0));
  DailyLevel level;
  if (std::optional<CalendarDate> date = CalendarDate::parse(text)) {
    level = makeDailyLevelReporting(*date);
  } else {
    // Not a day: answered with bytes the page refuses, so it makes the level itself.
    emscripten_worker_respond(nullptr, 0);
    return;
  }
  std::vector<std::uint8_t> bytes = dailyLevelBytes(level);
  emscripten_worker_respond(reinterpret_cast<char*>(bytes.data()), static_cast<int>(bytes.size()));
}
