/*
 * Sets up a level button's look each time it is enabled. The routine waits for the frame's end,
 * reads the level from the object's name and colours the border if that level's stored flag is
 * "1".
 */
#include "game/menu/blurornot.h"

#include <charconv>

#include "platform/CloneMap.h"
#include "platform/Engine.h"

namespace fark::game {

namespace {

// The whole name must be a number: "12" gives 12, while "12a" or an empty name throws.
int levelOf(const std::string& name) {
  int n = 0;
  auto [end, err] = std::from_chars(name.data(), name.data() + name.size(), n);
  if (err != std::errc() || end != name.data() + name.size())
    throw MissingObject("level button \"" + name + "\" is not named after a level");
  return n;
}

}  // namespace

void blurornot::onFirstFrame() { engine().prefs().setString("0passed", "1"); }

void blurornot::onEnable() { startRoutine(setlocks(), "setlocks"); }

void blurornot::remap(const CloneMap& map) {
  map(kilit);
  map(levelBorder);
}

Routine blurornot::setlocks() {
  // By the end of the frame the level menu has named the button after its level.
  co_await endOfFrame();
  kilit->setActive(false);
  gameObject().child(2).child(0).require<Image>().color = Color::white();
  const int level = levelOf(gameObject().name());
  if (engine().prefs().getString(std::to_string(level) + "passed") == "1") levelBorder->color = passedColor;
  passed = true;
  co_await endOfFrame();
}

}  // namespace fark::game
