/*
 * Turns level events from the engine's channel into analytics calls: both handlers drop the daily
 * puzzle, then pass an event name and the level to one sender.
 */
#include "game/services/LevelAnalytics.h"

#include "game/events/LevelEvents.h"
#include "game/services/AnalyticsNames.h"
#include "platform/Engine.h"
#include "platform/services/Services.h"

namespace fark::game {

void LevelAnalytics::onCreate() {
  EventChannel& events = engine().events();
  events.subscribe<LevelRestarted>(*this, [this](const LevelRestarted& e) {
    if (!e.played.daily) report(AnalyticsNames::kLevelStart, e.played.level);
  });
  events.subscribe<LevelWon>(*this, [this](const LevelWon& e) {
    if (!e.played.daily) report(AnalyticsNames::kLevelComplete, e.played.level);
  });
}

// Throws MissingObject when no analytics service is set, so a numbered level's start or win needs
// one in place.
void LevelAnalytics::report(const char* event, int level) {
  Analytics* analytics = engine().services().analytics.get();
  if (!analytics) throw MissingObject("no analytics service");
  analytics->logEvent(event, {{AnalyticsNames::kLevelIndex, level}});
}

}  // namespace fark::game
