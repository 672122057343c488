/*
 * Reads the count stored under the button's name and lights that many icons from the first,
 * turning the rest off. It runs on enabling and again on the first frame.
 */
#include "game/menu/LevelButtonStars.h"

#include <exception>

#include "platform/CloneMap.h"
#include "platform/Engine.h"

namespace fark::game {

void LevelButtonStars::onEnable() { showStars(); }

void LevelButtonStars::onFirstFrame() { showStars(); }

void LevelButtonStars::remap(const CloneMap& map) { map(stars); }

void LevelButtonStars::showStars() {
  try {
    const int n = engine().prefs().getInt(gameObject().name());
    const int count = static_cast<int>(stars.size());
    if (n <= 0) {
      for (auto& s : stars) s->setActive(false);
      return;
    }
    // With 3 stored and 2 icons, both light up, then at(2) throws and ends the call.
    for (int k = 0; k < n; ++k) stars.at(static_cast<std::size_t>(k))->setActive(true);
    for (int k = n; k < count; ++k) stars[static_cast<std::size_t>(k)]->setActive(false);
  } catch (const std::exception&) {
    // Stored stars beyond the icons drawn: the button shows what it has.
  }
}

}  // namespace fark::game
