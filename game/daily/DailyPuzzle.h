// The daily puzzle across scenes: which day it is, which day's puzzle the level scene is to
// play, and the made levels. The menu chooses a day and starts making its level; the level
// scene's load waits for the pictures under the loading bar and then plays it.
#pragma once
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "game/daily/CalendarDate.h"
#include "game/daily/DailyLevel.h"
#include "game/progress/PlayedPuzzle.h"

namespace fark {
class Engine;
class Resources;
}

namespace fark::game {

class DailyPuzzle {
 public:
  static constexpr const char* kTraceEvent = "daily";

  // The day the game believes it is: the local date, unless setToday fixed one (--date).
  static CalendarDate today();
  static void setToday(std::optional<CalendarDate> date);

  // Starts making the level of `date` on a thread of its own, unless this run has it already,
  // and hands its two pictures to `resources` under picturePath.
  static void prepare(Resources& resources, const CalendarDate& date);
  // "Daily/2026-12-25/1" (upper) and ".../2" (lower).
  static std::string picturePath(const CalendarDate& date, int which);
  // The made level of a prepared day, waiting for it if it is still being made; nullptr for a
  // day never prepared.
  static std::shared_ptr<const DailyLevel> level(const CalendarDate& date);

  // The player asked for today's puzzle: it is chosen for the level scene and its making
  // begins, to be waited for under the loading bar of the switch that follows.
  static void begin(Engine& engine);
  // The same for the puzzle of another day, a past one picked on the calendar: the puzzle is
  // made from the date alone, so any day's can be played again.
  static void begin(Engine& engine, const CalendarDate& date);
  // A win of the chosen day's puzzle: its stars and the run of days are stored. Returns the run.
  static int recordWin(Engine& engine, int stars);

  // The day the level scene plays; none while it plays one of the hundred levels.
  static void choose(const CalendarDate& date) {
    chosen_ = date;
    PlayedPuzzle::playDaily(date.text());
  }
  static void clearChoice() {
    chosen_.reset();
    PlayedPuzzle::playLevels();
  }
  static const std::optional<CalendarDate>& chosen() { return chosen_; }

 private:
  static std::optional<CalendarDate> today_;
  static std::optional<CalendarDate> chosen_;
};

}  // namespace fark::game
