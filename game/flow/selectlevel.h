// Level buttons of the menu: store the chosen level, then switch to the level scene.
#pragma once
#include "game/flow/startGame.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace fark::game {

class selectlevel : public Behaviour<selectlevel> {
 public:
  static const char* kindName() { return "selectlevel"; }
  const char* className() const override { return "selectlevel"; }

  Ref<startGame> startgame;  // the menu scene's own switcher

  void setLevelIndex(int levelIndex);
  void startLevelwithIndex(int index);
};

}  // namespace fark::game
