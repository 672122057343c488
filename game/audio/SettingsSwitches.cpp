#include "game/audio/SettingsSwitches.h"

#include "game/progress/StoredKeys.h"
#include "platform/Engine.h"

namespace fark::game {

namespace {

constexpr float kOn = 0;
constexpr float kOff = -80;

// A mixer the scene forgot is a failed lookup like any other, not a crash.
AudioMixer& mixerOf(const std::shared_ptr<AudioMixer>& m, const char* field) {
  if (!m) throw MissingObject(std::string("SettingsSwitches has no ") + field);
  return *m;
}

// The at-once look of a switch when the panel opens; a switch without looks is skipped.
void showAtOnce(const Ref<Animator>& anim, bool on) {
  if (Animator* a = anim.tryGet()) a->setTrigger(on ? "hemenAc" : "hemenKapa");
}

}  // namespace

void SettingsSwitches::onEnable() { showStoredState(); }

void SettingsSwitches::onFirstFrame() { showStoredState(); }

void SettingsSwitches::showStoredState() {
  Prefs& prefs = engine().prefs();
  bool musicOn = prefs.getInt(StoredKeys::kMusicMuted) != 1;
  showAtOnce(musicAnim, musicOn);
  mixerOf(musicMixer, "musicMixer").setFloat("MusicVolume", musicOn ? kOn : kOff);

  bool fxOn = prefs.getInt(StoredKeys::kEffectsMuted) != 1;
  showAtOnce(soundAnim, fxOn);
  mixerOf(effectsMixer, "effectsMixer").setFloat("FXVolume", fxOn ? kOn : kOff);

  showAtOnce(vibrationAnim, prefs.getInt(StoredKeys::kVibration) != 0);
}

void SettingsSwitches::toggleMusic(const std::string& /*key*/) {
  Prefs& prefs = engine().prefs();
  if (prefs.getInt(StoredKeys::kMusicMuted) != 0) {
    mixerOf(musicMixer, "musicMixer").setFloat("MusicVolume", kOn);
    musicAnim->setTrigger("Selected");
    prefs.setInt(StoredKeys::kMusicMuted, 0);
  } else {
    mixerOf(musicMixer, "musicMixer").setFloat("MusicVolume", kOff);
    musicAnim->setTrigger("Disabled");
    prefs.setInt(StoredKeys::kMusicMuted, 1);
  }
}

void SettingsSwitches::toggleEffects(const std::string& /*key*/) {
  Prefs& prefs = engine().prefs();
  if (prefs.getInt(StoredKeys::kEffectsMuted) != 0) {
    mixerOf(effectsMixer, "effectsMixer").setFloat("FXVolume", kOn);
    soundAnim->setTrigger("Selected");
    prefs.setInt(StoredKeys::kEffectsMuted, 0);
  } else {
    mixerOf(effectsMixer, "effectsMixer").setFloat("FXVolume", kOff);
    soundAnim->setTrigger("Disabled");
    prefs.setInt(StoredKeys::kEffectsMuted, 1);
  }
}

void SettingsSwitches::toggleVibration(const std::string& /*key*/) {
  Prefs& prefs = engine().prefs();
  if (prefs.getInt(StoredKeys::kVibration) != 0) {
    vibrationAnim->setTrigger("Disabled");
    prefs.setInt(StoredKeys::kVibration, 0);
  } else {
    vibrationAnim->setTrigger("Selected");
    prefs.setInt(StoredKeys::kVibration, 1);
  }
}

}  // namespace fark::game
