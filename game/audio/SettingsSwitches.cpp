#include "game/audio/SettingsSwitches.h"

#include "game/audio/MuteButton.h"
#include "game/events/SoundEvents.h"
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

void SettingsSwitches::onCreate() {
  engine().events().subscribe<AllMuted>(*this, [this](const AllMuted&) { showStoredState(); });
}

void SettingsSwitches::onEnable() { showStoredState(); }

bool SettingsSwitches::allMuted() const { return engine().prefs().getInt(StoredKeys::kAllMuted) == 1; }

bool SettingsSwitches::liftAllMuted() {
  if (!allMuted()) return false;
  MuteButton::setAllMuted(engine(), false);
  return true;
}

void SettingsSwitches::onFirstFrame() { showStoredState(); }

void SettingsSwitches::showStoredState() {
  Prefs& prefs = engine().prefs();
  // The switches show what is heard: under Mute All nothing is, whatever each one stores.
  const bool silenced = allMuted();
  bool musicOn = prefs.getInt(StoredKeys::kMusicMuted) != 1;
  showAtOnce(musicAnim, musicOn && !silenced);
  mixerOf(musicMixer, "musicMixer").setFloat("MusicVolume", musicOn ? kOn : kOff);

  bool fxOn = prefs.getInt(StoredKeys::kEffectsMuted) != 1;
  showAtOnce(soundAnim, fxOn && !silenced);
  mixerOf(effectsMixer, "effectsMixer").setFloat("FXVolume", fxOn ? kOn : kOff);

  showAtOnce(vibrationAnim, prefs.getInt(StoredKeys::kVibration) != 0);
}

void SettingsSwitches::toggleMusic(const std::string& /*key*/) {
  Prefs& prefs = engine().prefs();
  // A switch shown off under Mute All turns on what it stands for: the silence is lifted.
  if (liftAllMuted()) {
    prefs.setInt(StoredKeys::kMusicMuted, 0);
    showStoredState();
    return;
  }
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
  if (liftAllMuted()) {
    prefs.setInt(StoredKeys::kEffectsMuted, 0);
    showStoredState();
    return;
  }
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
