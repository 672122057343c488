/*
 * Plays a click when a button under a Canvas is pressed. install() finds or builds the sound's
 * object in the kept scene and sets the engine's press hook, which calls pressed(). onDestroy()
 * clears that hook again.
 */
#include "game/audio/ButtonSound.h"

#include "game/audio/Mixers.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace fark::game {

namespace {

constexpr const char* kObjectName = "ButtonSound";

// The walk starts at the object itself, so a button sitting on the canvas object counts too.
bool onCanvas(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->parent())
    if (p->get<Canvas>()) return true;
  return false;
}

}  // namespace

ButtonSound& ButtonSound::install(Engine& engine, const AudioClipPtr& click) {
  ButtonSound* sound = nullptr;
  if (GameObject* kept = engine.findIncludingInactive(kObjectName)) sound = kept->get<ButtonSound>();
  if (!sound) {
    GameObject& o = engine.keptScene().create(kObjectName);
    AudioSource& s = o.add<AudioSource>();
    s.name = "buttons";
    s.mixer = Mixers::fx();
    s.mixerParam = Mixers::kFxParam;
    sound = &o.add<ButtonSound>();
    sound->source = &s;
    // The hook captures a Ref and checks it on each press instead of trusting a raw pointer.
    Ref<ButtonSound> ref(sound);
    engine.setButtonPressHook([ref](const Button& b) {
      if (ButtonSound* bs = ref.tryGet()) bs->pressed(b);
    });
  }
  // A null click leaves the earlier one in place.
  if (click) sound->click = click;
  return *sound;
}

void ButtonSound::pressed(const Button& button) {
  if (click && onCanvas(button.gameObject())) source->playOneShot(click);
}

void ButtonSound::onDestroy() { engine().setButtonPressHook({}); }

}  // namespace fark::game
