// Opens and closes a level-selection panel over the main screen, and quits the game.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace fark::game {

class openlevelmenu : public Behaviour<openlevelmenu> {
 public:
  static const char* kindName() { return "openlevelmenu"; }
  const char* className() const override { return "openlevelmenu"; }

  Ref<GameObject> konseptSecme;  // the level-selection panel
  Ref<GameObject> MainMenu;

  void openLevelMenu();
  void closeLevelMenu();
  void exitgame();
};

}  // namespace fark::game
