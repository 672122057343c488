// A single replacing scene load behind the loading screen, for buttons that simply open a
// scene: every loaded scene goes, objects kept across scenes stay.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Slider.h"

namespace fark::game {

class loadLevel : public Behaviour<loadLevel> {
 public:
  static const char* kindName() { return "loadLevel"; }
  const char* className() const override { return "loadLevel"; }

  Ref<GameObject> loadingScreen;
  Ref<Slider> slider;

  void LoadScene(int sceneANumber);
  Routine LoadAsynchronously(int sceneANumber);
};

}  // namespace fark::game
