/*
 * Writes the win menu's line when LevelWon is published. The handler subscribed in onCreate()
 * takes time and wrong taps from the event and the stars from bestSoFar(), and text() joins them
 * in the system language.
 */
#include "game/menu/WinSummary.h"

#include <algorithm>

#include "game/daily/CalendarDate.h"
#include "game/daily/DailyProgress.h"
#include "game/words/Translations.h"
#include "game/progress/LevelProgress.h"
#include "game/progress/PlayedPuzzle.h"
#include "platform/LocalForms.h"
#include "platform/Engine.h"

namespace fark::game {

namespace {

// Minutes never roll over into hours: 83 gives "01:23" and 3725 gives "62:05". A negative time
// counts as 0.
std::string minutesAndSeconds(int seconds) {
  seconds = std::max(0, seconds);
  int s = seconds % 60;
  return (seconds / 60 < 10 ? "0" : "") + std::to_string(seconds / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

}  // namespace

void WinSummary::onCreate() {
  engine().events().subscribe<LevelWon>(*this, [this](const LevelWon& e) {
    summary->setText(text(engine().systemLanguage(), e.secondsTaken, e.wrongTaps, bestSoFar(e)));
  });
}

int WinSummary::bestSoFar(const LevelWon& won) const {
  // Whether or not this win is stored yet when the summary is written, it counts.
  int stored = 0;
  Prefs& prefs = engine().prefs();
  if (won.played.daily) {
    // If the day does not parse, stored stays 0 and this win's stars alone count.
    if (auto day = CalendarDate::parse(PlayedPuzzle::day())) stored = DailyProgress(prefs).bestStars(*day);
  } else {
    stored = LevelProgress(prefs).bestStars(won.played.level);
  }
  // Stored 1 and won 3 gives 3; a stored 7 is cut to 3, the number of stars text() draws.
  return std::clamp(std::max(stored, won.stars), 0, 3);
}

std::string WinSummary::text(const std::string& language, int secondsTaken, int wrongTaps, int bestStars) {
  std::string stars;
  for (int i = 0; i < 3; ++i) stars += i < bestStars ? "\u2605" : "\u2606";
  return Translations::text("level.summaryTime", language) + " " +
         localDigits(minutesAndSeconds(secondsTaken), language) + "  \u00b7  " +
         Translations::text("level.summaryWrong", language) + " " + localNumber(wrongTaps, language) + "  \u00b7  " +
         Translations::text("level.summaryBest", language) + " " + stars;
}

}  // namespace fark::game
