// Level buttons of the menu: store the chosen level, then switch to the level scene.
#pragma once
#include "game/flow/SceneSwitcher.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace fark::game {

class LevelStarter : public Behaviour<LevelStarter> {
 public:
  static const char* kindName() { return "LevelStarter"; }
  const char* className() const override { return "LevelStarter"; }

  Ref<SceneSwitcher> switcher;  // the menu scene's own switcher

  void setLevelIndex(int levelIndex);
  void startLevel(int index);
};

}  // namespace fark::game
