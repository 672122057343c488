#include "game/flow/LevelPrefetch.h"

#include "game/level/LevelBuilder.h"
#include "game/progress/LevelProgress.h"
#include "game/progress/StoredKeys.h"
#include "platform/Engine.h"

namespace fark::game {

int LevelPrefetch::likelyLevel(const Prefs& prefs, int levelCount) {
  if (int next = LevelProgress::firstNotPassed(prefs, levelCount); next > 0) return next;
  const int last = prefs.getInt(StoredKeys::kActiveLevel);
  return last >= 1 && last <= levelCount ? last : 0;
}

void LevelPrefetch::aimAt(Engine& engine, int level) {
  Resources& res = engine.resources();
  std::vector<std::string> paths;
  for (int which = 1; which <= 2 && level > 0; ++which) paths.push_back(LevelBuilder::picturePath(level, which));
  // Only a guess: a picture that is not there is the level build's to report, if it is ever
  // played, not the menu's.
  for (const auto& p : paths)
    if (!res.canLoad(p)) paths.clear();
  if (paths != res.keptAhead()) res.keepAhead(paths);
}

void LevelPrefetch::onEnable() { aimAt(engine(), likelyLevel(engine().prefs(), levelCount)); }

}  // namespace fark::game
