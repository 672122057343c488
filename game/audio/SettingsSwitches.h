// The settings switches for music, sound effects and vibration. The stored state is the truth:
// it is applied to the two mixers and shown on the switches whenever a settings panel opens,
// and the switches show what is heard: off while Mute All silences everything.
#pragma once
#include <memory>
#include <string>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Animator.h"

namespace fark::game {

class SettingsSwitches : public Behaviour<SettingsSwitches> {
 public:
  static const char* kindName() { return "SettingsSwitches"; }
  const char* className() const override { return "SettingsSwitches"; }

  std::shared_ptr<AudioMixer> musicMixer;    // carries "MusicVolume"
  std::shared_ptr<AudioMixer> effectsMixer;  // carries "FXVolume"
  Ref<Animator> musicAnim;
  Ref<Animator> soundAnim;
  Ref<Animator> vibrationAnim;

  void onCreate() override;
  void onEnable() override;
  void onFirstFrame() override;

  // Shows the stored state at once and applies it to the mixers.
  void showStoredState();
  // The switches' toggles; the text comes from the button binding and means nothing here.
  void toggleMusic(const std::string& key);
  void toggleEffects(const std::string& key);
  void toggleVibration(const std::string& key);

 private:
  bool allMuted() const;
  // Lifts Mute All when it is on; true when it was.
  bool liftAllMuted();
};

}  // namespace fark::game
