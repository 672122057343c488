#include "game/menu/LevelMenusu.h"

#include <algorithm>
#include <string>

#include "game/flow/selectlevel.h"
#include "game/menu/starscript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"

namespace fark::game {

Ref<LevelMenusu> LevelMenusu::instance;

namespace {
constexpr int kPerPage = 9;
}  // namespace

void LevelMenusu::onCreate() { instance = this; }

void LevelMenusu::onEnable() {
  const int stored = engine().prefs().getInt("lastLevel");
  index = stored / kPerPage;
  // A number past the pages opens the nearest real page. Only a damaged store holds one that
  // no level or page turn could have written, and that is worth a line in the log.
  if (index < 0 || index > maxLevelCount / kPerPage)
    log::error("stored lastLevel " + std::to_string(stored) + " names no page of levels; showing the nearest one");
  index = std::clamp(index, 0, (maxLevelCount - 1) / kPerPage);
  loadLevelButtons();
  fakePanel->sprite = engine().resources().loadSprite("fakeLevels/sayfa" + std::to_string(index + 1));
  indexText->setText(std::to_string(index + 1));
}

void LevelMenusu::ileriPanelYukle() {
  // The last page is the one holding the last level; with a level count that is a multiple of
  // nine, one more page would hold no level at all.
  if (index >= (maxLevelCount - 1) / kPerPage) return;
  ++index;
  showPage();
}

void LevelMenusu::geriPanelYukle() {
  if (index <= 0) return;
  --index;
  showPage();
}

void LevelMenusu::showPage() {
  engine().prefs().setInt("lastLevel", kPerPage * index);
  indexText->setText(std::to_string(index + 1));
  loadLevelButtons();
  fakePanel->sprite = engine().resources().loadSprite("fakeLevels/sayfa" + std::to_string(index + 1));
}

void LevelMenusu::placeButton(GameObject& button, int level) {
  // The action holds the level it was made for; replacing it is what moves the button.
  Ref<selectlevel> starter = selectLevel;
  button.require<Button>().setClick([starter, level] { starter->startLevelwithIndex(level); });
  button.setName(std::to_string(level));
  // The number the player reads, when the button has a label for it.
  if (button.childCount() > 1)
    if (Text* number = button.child(1).get<Text>()) number->setText(std::to_string(level));
  button.require<starscript>().setStarsvisible();
  setLevelBorders(level, button.child(0).require<Image>());
}

void LevelMenusu::loadLevelButtons() {
  const int first = kPerPage * index + 1;
  const bool lastPage = kPerPage * index + kPerPage >= maxLevelCount;
  const int r = maxLevelCount - kPerPage * index;  // real levels on the last page
  if (buttonList.empty()) {
    for (int k = 0; k < kPerPage; ++k) {
      GameObject& b = engine().instantiate(*levelButton, &*LevelPanel);
      const float x = -300.f + 300.f * static_cast<float>(k % 3);
      const float y = 350.f - 350.f * static_cast<float>(k / 3);
      b.setLocalPosition({x, y, 90});
      buttonList.emplace_back(&b);
      placeButton(b, first + k);
    }
  } else {
    const int placed = lastPage ? r : kPerPage;
    for (int k = 0; k < placed; ++k) placeButton(*buttonList.at(static_cast<std::size_t>(k)), first + k);
    if (!lastPage) {
      if (someLevelsInactive) {
        for (auto& b : buttonList) b->setActive(true);
        someLevelsInactive = false;
      }
      return;
    }
  }
  if (lastPage) {
    for (int k = r; k < kPerPage; ++k) buttonList.at(static_cast<std::size_t>(k))->setActive(false);
    someLevelsInactive = true;
  }
}

void LevelMenusu::setLevelBorders(int gelenIndex, Image& levelBorder) {
  if (engine().prefs().getInt(std::to_string(gelenIndex)) >= 1) {
    levelBorder.color = passedColor;
    levelBorder.gameObject().setName("passed_123");
  } else {
    levelBorder.color = lockedColor;
    levelBorder.gameObject().setName("locked_123");
  }
}

}  // namespace fark::game
