// Scene switching behind a loading screen. The loader's copy (`runsStartUp` on) also runs the
// start-up: it adds the ad scene, then opens the menu, or level 1 straight away on the very
// first run. Every menu and level scene carries its own copy, and `instance` names the copy
// of the scene that opened last.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Slider.h"

namespace fark::game {

class SceneSwitcher : public Behaviour<SceneSwitcher> {
 public:
  static const char* kindName() { return "SceneSwitcher"; }
  const char* className() const override { return "SceneSwitcher"; }

  static Ref<SceneSwitcher> instance;

  Ref<Slider> slider;             // the progress bar, 0 to 1
  Ref<GameObject> loadingScreen;  // shown when a switch begins
  Ref<GameObject> mainMenu;       // may be none: hidden when a switch begins
  Ref<GameObject> levelSelect;    // may be none: hidden when a switch begins
  bool runsStartUp = false;       // only the loader's copy runs the start-up

  void onFirstFrame() override;

  // "L,U": load scene L additively behind the loading screen, then unload scene U.
  void switchScene(const std::string& scenes);
  Routine loadInBackground(int index, int closeIndex);
  Routine loadAdScene(int index);

  // Build indices of the four scenes.
  static constexpr int kLoader = 0, kMenu = 1, kLevel = 2, kAdScene = 3;

 private:
  // While no ad manager exists, every scene that opens brings the ad scene in again.
  bool adManagerExists() const;
  void showProgress(float progress);
};

}  // namespace fark::game
