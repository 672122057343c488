#include "game/menu/LevelSelect.h"

#include <algorithm>
#include <string>

#include "game/progress/StoredKeys.h"
#include "game/menu/LevelButtonStars.h"
#include "game/words/Translations.h"
#include "platform/LocalForms.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"

namespace fark::game {

Ref<LevelSelect> LevelSelect::instance;

namespace {
constexpr int kPerPage = 9;
}  // namespace

void LevelSelect::onCreate() { instance = this; }

void LevelSelect::onEnable() {
  const int stored = engine().prefs().getInt(StoredKeys::kLastLevel);
  index = pageOf(stored);
  // A number past the pages opens the nearest real page. Only a damaged store holds one that
  // no level or page turn could have written, and that is worth a line in the log.
  if (index < 0 || index > levelCount / kPerPage)
    log::error("stored lastLevel " + std::to_string(stored) + " names no page of levels; showing the nearest one");
  index = std::clamp(index, 0, (levelCount - 1) / kPerPage);
  loadLevelButtons();
  pagePicture->sprite = engine().resources().loadSprite("fakeLevels/sayfa" + std::to_string(index + 1));
  pageLabel->setText(localNumber(index + 1, engine().systemLanguage()));
}

void LevelSelect::nextPage() {
  // The last page is the one holding the last level; with a level count that is a multiple of
  // nine, one more page would hold no level at all.
  if (index >= (levelCount - 1) / kPerPage) return;
  ++index;
  showPage();
}

void LevelSelect::previousPage() {
  if (index <= 0) return;
  --index;
  showPage();
}

int LevelSelect::pageOf(int level) {
  // Levels count from 1: level 9 is the last of the first page, not the first of the second.
  // Nothing stored yet (0) is the first page; a negative number stays out of range, for the log.
  if (level == 0) return 0;
  return level > 0 ? (level - 1) / kPerPage : level / kPerPage - 1;
}

void LevelSelect::showPage() {
  // The page's first level, as a level started there would leave it.
  engine().prefs().setInt(StoredKeys::kLastLevel, kPerPage * index + 1);
  pageLabel->setText(localNumber(index + 1, engine().systemLanguage()));
  loadLevelButtons();
  pagePicture->sprite = engine().resources().loadSprite("fakeLevels/sayfa" + std::to_string(index + 1));
}

void LevelSelect::placeButton(GameObject& button, int level) {
  // The action holds the level it was made for; replacing it is what moves the button.
  button.require<Button>().setClick([start = startLevel, level] {
    if (!start) throw MissingObject("no level starter for the level buttons");
    start(level);
  });
  button.setName(std::to_string(level));
  // The number the player reads, when the button has a label for it.
  if (button.childCount() > 1)
    if (Text* number = button.child(1).get<Text>()) number->setText(localNumber(level, engine().systemLanguage()));
  button.require<LevelButtonStars>().showStars();
  setLevelBorder(level, button.child(0).require<Image>());
}

void LevelSelect::loadLevelButtons() {
  const int first = kPerPage * index + 1;
  const bool lastPage = kPerPage * index + kPerPage >= levelCount;
  const int r = levelCount - kPerPage * index;  // real levels on the last page
  if (buttons.empty()) {
    // Rows read the way the language reads: from the right in Arabic, level 1 at the top right.
    const float across = Translations::isRightToLeft(engine().systemLanguage()) ? -300.f : 300.f;
    for (int k = 0; k < kPerPage; ++k) {
      GameObject& b = engine().instantiate(*levelButton, &*buttonPanel);
      const float x = across * static_cast<float>(k % 3 - 1);
      const float y = 350.f - 350.f * static_cast<float>(k / 3);
      b.setLocalPosition({x, y, 90});
      buttons.emplace_back(&b);
      placeButton(b, first + k);
    }
  } else {
    const int placed = lastPage ? r : kPerPage;
    for (int k = 0; k < placed; ++k) placeButton(*buttons.at(static_cast<std::size_t>(k)), first + k);
    if (!lastPage) {
      if (someLevelsInactive) {
        for (auto& b : buttons) b->setActive(true);
        someLevelsInactive = false;
      }
      return;
    }
  }
  if (lastPage) {
    for (int k = r; k < kPerPage; ++k) buttons.at(static_cast<std::size_t>(k))->setActive(false);
    someLevelsInactive = true;
  }
}

void LevelSelect::setLevelBorder(int buttonLevel, Image& levelBorder) {
  if (engine().prefs().getInt(StoredKeys::bestStars(buttonLevel)) >= 1) {
    levelBorder.color = passedColor;
    levelBorder.gameObject().setName("passed_123");
  } else {
    levelBorder.color = lockedColor;
    levelBorder.gameObject().setName("locked_123");
  }
}

}  // namespace fark::game
