// Opens and closes a level-selection panel over the main screen, and quits the game.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace fark::game {

class LevelSelectToggle : public Behaviour<LevelSelectToggle> {
 public:
  static const char* kindName() { return "LevelSelectToggle"; }
  const char* className() const override { return "LevelSelectToggle"; }

  Ref<GameObject> levelSelectPanel;  // the level-selection panel
  Ref<GameObject> mainMenu;

  void openLevelMenu();
  void closeLevelMenu();
  void quitGame();
};

}  // namespace fark::game
