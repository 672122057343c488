/*
 * Passes the stars of each won daily level to DailyPuzzle, which throws if no day is chosen.
 */
#include "game/daily/DailyWinRecord.h"

#include "game/daily/DailyPuzzle.h"
#include "game/events/LevelEvents.h"
#include "platform/Engine.h"

namespace fark::game {

void DailyWinRecord::onCreate() {
  engine().events().subscribe<LevelWon>(*this, [this](const LevelWon& e) {
    if (e.played.daily) DailyPuzzle::recordWin(engine(), e.stars);
  });
}

}  // namespace fark::game
