#include "game/menu/ProgressGlance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/progress/LevelProgress.h"
#include "platform/LocalForms.h"
#include "platform/Engine.h"

namespace fark::game {

int ProgressGlance::starsEarned(const Prefs& prefs, int levelCount) {
  int total = 0;
  // A damaged value must not push the total past what can be earned.
  for (int n = 1; n <= levelCount; ++n) total += std::clamp(prefs.getInt(std::to_string(n)), 0, 3);
  return total;
}

int ProgressGlance::firstNotPassed(const Prefs& prefs, int levelCount) {
  return LevelProgress::firstNotPassed(prefs, levelCount);
}

std::string ProgressGlance::totalText(int stars, int levelCount) {
  return std::to_string(stars) + "/" + std::to_string(3 * levelCount);
}

void ProgressGlance::onEnable() { refresh(); }

void ProgressGlance::onFrame() { refresh(); }

void ProgressGlance::refresh() {
  const Prefs& prefs = engine().prefs();
  const std::string text = localDigits(totalText(starsEarned(prefs, levelCount), levelCount), engine().systemLanguage());
  if (starTotal->text() != text) starTotal->setText(text);

  // The buttons move from level to level as the pages turn and are renamed after them; the
  // mark follows the one that shows the level, and hides while no page shows it.
  const int level = firstNotPassed(prefs, levelCount);
  GameObject* button = level > 0 ? buttons->findChild(std::to_string(level)) : nullptr;
  GameObject& m = mark.get();
  if (!button || !button->activeInHierarchy()) {
    if (m.activeSelf()) m.setActive(false);
    return;
  }
  if (!m.activeSelf()) m.setActive(true);
  const Vec3 at = button->position();
  m.setPosition({at.x, at.y, 0});
  const double phase = engine().time() / pulseSeconds;
  // The mark lies on the tile's own border and pulses inward only, so it never reaches past the
  // tile into its neighbours or over the page's edge.
  const float k = 0.97f + 0.03f * static_cast<float>(std::sin(2 * std::numbers::pi * phase));
  const Vec3 s = button->lossyScale();
  const Vec3 parent = m.parent() ? m.parent()->lossyScale() : Vec3{1, 1, 1};
  m.setLocalScale({k * s.x / parent.x, k * s.y / parent.y, 1});
}

}  // namespace fark::game
