/*
 * Puts the day's stars, the streak and the time to the next puzzle into one line and writes it to
 * the label. Enabling the object refreshes it at once; after that a frame refreshes only when a
 * second has passed since the last time. The line is built by a static function from the values
 * handed to it.
 */
#include "game/menu/DailyButtonState.h"

#include <ctime>

#include "game/daily/DailyProgress.h"
#include "game/daily/DailyPuzzle.h"
#include "game/words/Translations.h"
#include "platform/LocalForms.h"
#include "platform/Engine.h"

namespace fark::game {

namespace {

// Replaces the first occurrence only; a text without the mark comes back unchanged.
std::string replaced(std::string text, const std::string& mark, const std::string& by) {
  if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), by);
  return text;
}

std::string hoursAndMinutes(long seconds) {
  // Negative input counts as zero and leftover seconds are dropped: 3725 gives h = 1 and m = 125 /
  // 60 = 2, so "01:02".
  seconds = std::max(0L, seconds);
  long h = seconds / 3600, m = (seconds % 3600) / 60;
  return (h < 10 ? "0" : "") + std::to_string(h) + ":" + (m < 10 ? "0" : "") + std::to_string(m);
}

}  // namespace

void DailyButtonState::onEnable() { refresh(); }

void DailyButtonState::onFrame() {
  // The time to the next puzzle moves by the minute; a look each second is plenty.
  if (engine().realTime() - shownAt_ >= 1) refresh();
}

void DailyButtonState::refresh() {
  shownAt_ = engine().realTime();
  const CalendarDate today = DailyPuzzle::today();
  DailyProgress progress(engine().prefs());
  const std::string line =
      text(engine().systemLanguage(), progress.bestStars(today), progress.streakOn(today), secondsToMidnight());
  if (status->text() != line) status->setText(line);
}

long DailyButtonState::secondsToMidnight() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // At 23:59:30 this is 86400 - 86370 = 30; at exactly midnight it is the full 86400, never 0.
  return 24L * 3600 - (local.tm_hour * 3600L + local.tm_min * 60L + local.tm_sec);
}

std::string DailyButtonState::text(const std::string& language, int bestStars, int streak, long secondsToNext) {
  std::string line;
  if (bestStars > 0) {
    for (int i = 0; i < 3; ++i) line += i < bestStars ? "\u2605" : "\u2606";
  } else {
    line = Translations::text("daily.new", language);
  }
  if (streak > 0) line += "  \u00b7  " + replaced(Translations::text("daily.streak", language), "{n}", localNumber(streak, language));
  if (bestStars > 0)
    line += "  \u00b7  " + replaced(Translations::text("daily.next", language), "{time}",
                                   localDigits(hoursAndMinutes(secondsToNext), language));
  return line;
}

}  // namespace fark::game
