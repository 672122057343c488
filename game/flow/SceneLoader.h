// A single replacing scene load behind the loading screen, for buttons that simply open a
// scene: every loaded scene goes, objects kept across scenes stay.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Slider.h"

namespace fark::game {

class SceneLoader : public Behaviour<SceneLoader> {
 public:
  static const char* kindName() { return "SceneLoader"; }
  const char* className() const override { return "SceneLoader"; }

  Ref<GameObject> loadingScreen;
  Ref<Slider> slider;

  void loadScene(int sceneIndex);
  Routine loadInBackground(int sceneIndex);
};

}  // namespace fark::game
