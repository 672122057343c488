// The soft click of every button on the screen's UI. It lives on an object kept across scenes
// and answers the engine's press hook, so a button that changes the scene is still heard, and
// a tap on the pictures (buttons too, but in the world) is not a button click.
#pragma once
#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace fark {
class Button;
class Engine;
}  // namespace fark

namespace fark::game {

class ButtonSound : public Behaviour<ButtonSound> {
 public:
  static const char* kindName() { return "ButtonSound"; }
  const char* className() const override { return "ButtonSound"; }

  // Makes the engine's button sound (once) and gives it the click to play.
  static ButtonSound& install(Engine& engine, const AudioClipPtr& click);

  Ref<AudioSource> source;
  AudioClipPtr click;

  void pressed(const Button& button);
  void onDestroy() override;
};

}  // namespace fark::game
