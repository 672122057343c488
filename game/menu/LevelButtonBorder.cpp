#include "game/menu/LevelButtonBorder.h"

#include <charconv>

#include "game/progress/StoredKeys.h"
#include "platform/CloneMap.h"
#include "platform/Engine.h"

namespace fark::game {

namespace {

int levelOf(const std::string& name) {
  int n = 0;
  auto [end, err] = std::from_chars(name.data(), name.data() + name.size(), n);
  if (err != std::errc() || end != name.data() + name.size())
    throw MissingObject("level button \"" + name + "\" is not named after a level");
  return n;
}

}  // namespace

// There is no level 0; its "won" mark is written as every earlier version wrote it, so stored
// files and traces stay the same.
void LevelButtonBorder::onFirstFrame() { engine().prefs().setString(StoredKeys::levelWon(0), "1"); }

void LevelButtonBorder::onEnable() { startRoutine(showUnlocked(), "showUnlocked"); }

void LevelButtonBorder::remap(const CloneMap& map) {
  map(lockIcon);
  map(levelBorder);
}

Routine LevelButtonBorder::showUnlocked() {
  // By the end of the frame the level menu has named the button after its level.
  co_await endOfFrame();
  lockIcon->setActive(false);
  gameObject().child(2).child(0).require<Image>().color = Color::white();
  const int level = levelOf(gameObject().name());
  if (engine().prefs().getString(StoredKeys::levelWon(level)) == "1") levelBorder->color = passedColor;
  passed = true;
  co_await endOfFrame();
}

}  // namespace fark::game
