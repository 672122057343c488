// The settings switches for music, sound effects and vibration. The stored state is the truth:
// it is applied to the two mixers and shown on the switches whenever a settings panel opens.
#pragma once
#include <memory>
#include <string>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Animator.h"

namespace fark::game {

class setVolume : public Behaviour<setVolume> {
 public:
  static const char* kindName() { return "setVolume"; }
  const char* className() const override { return "setVolume"; }

  std::shared_ptr<AudioMixer> musicmixer;  // carries "MusicVolume"
  std::shared_ptr<AudioMixer> FXmixer;     // carries "FXVolume"
  Ref<Animator> musicAnim;
  Ref<Animator> soundAnim;
  Ref<Animator> vibrationAnim;

  void onEnable() override;
  void onFirstFrame() override;

  // Shows the stored state at once and applies it to the mixers.
  void setButton();
  // The switches' toggles; the text comes from the button binding and means nothing here.
  void mutemusic(const std::string& key);
  void mutevolume(const std::string& key);
  void openVibration(const std::string& key);
};

}  // namespace fark::game
