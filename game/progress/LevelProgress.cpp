/*
 * Reads and writes progress directly through Prefs and caches nothing, so short-lived instances
 * over the same Prefs agree with each other.
 */
#include "game/progress/LevelProgress.h"

#include <limits>
#include <string>

#include "game/progress/StoredKeys.h"
#include "platform/Prefs.h"

namespace fark::game {

int LevelProgress::activeLevel() const { return prefs_.getInt(StoredKeys::kActiveLevel); }

void LevelProgress::setActiveLevel(int level) { prefs_.setInt(StoredKeys::kActiveLevel, level); }

int LevelProgress::lastStarted() const { return prefs_.getInt(StoredKeys::kLastLevel); }

void LevelProgress::setLastStarted(int level) { prefs_.setInt(StoredKeys::kLastLevel, level); }

bool LevelProgress::passed(int level) const { return prefs_.getString(StoredKeys::levelWon(level)) == "1"; }

int LevelProgress::bestStars(int level) const { return prefs_.getInt(StoredKeys::bestStars(level)); }

// The passed mark is tested before it is written: set first, it would keep kLevelsWon from ever
// rising. A replay therefore adds to kWins only. With 2 stars stored, a win with 1 leaves 2 and a
// win with 3 stores 3.
void LevelProgress::recordWin(int level, int stars) {
  countOneMore(prefs_, StoredKeys::kWins);
  if (!passed(level)) {
    prefs_.setString(StoredKeys::levelWon(level), "1");
    countOneMore(prefs_, StoredKeys::kLevelsWon);
  }
  std::string key = StoredKeys::bestStars(level);
  if (prefs_.getInt(key) < stars) prefs_.setInt(key, stars);
}

bool LevelProgress::relaxed() const { return prefs_.getInt(StoredKeys::kRelaxedMode) == 1; }

void LevelProgress::setRelaxed(bool on) { prefs_.setInt(StoredKeys::kRelaxedMode, on ? 1 : 0); }

// Gaps count: with 1, 2 and 4 passed the result is 3. A levelCount below 1 also gives 0.
int LevelProgress::firstNotPassed(const Prefs& prefs, int levelCount) {
  for (int n = 1; n <= levelCount; ++n)
    if (prefs.getString(StoredKeys::levelWon(n)) != "1") return n;
  return 0;
}

void LevelProgress::countOneMore(Prefs& prefs, const char* key) {
  int now = prefs.getInt(key);
  // Compared before adding, because signed overflow is undefined.
  prefs.setInt(key, now < std::numeric_limits<int>::max() ? now + 1 : now);
}

}  // namespace fark::game
