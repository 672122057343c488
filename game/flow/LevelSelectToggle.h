// Opens and closes a level-selection panel over the main screen, and quits the game (once the
// player has said so, where the scene asks).
#pragma once
#include <functional>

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
  // Asks the player first, when the scene has a question for it; without one Quit quits.
  std::function<void()> askToQuit;

  void openLevelMenu();
  void closeLevelMenu();
  void quitGame();
};

}  // namespace fark::game
