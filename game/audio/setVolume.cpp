/*
 * Applies the stored sound and vibration choices to the mixers and switch animators, and flips
 * them on request. setButton() carries the stored state outwards, on enable and again on the first
 * frame. The three toggles each read one preference, change what the player hears or sees, then
 * store the opposite value.
 */
#include "game/audio/setVolume.h"

#include "platform/Engine.h"

namespace fark::game {

namespace {

constexpr float kOn = 0;
constexpr float kOff = -80;

// A mixer the scene forgot is a failed lookup like any other, not a crash.
AudioMixer& mixerOf(const std::shared_ptr<AudioMixer>& m, const char* field) {
  if (!m) throw MissingObject(std::string("setVolume has no ") + field);
  return *m;
}

// The at-once look of a switch when the panel opens; a switch without looks is skipped.
void showAtOnce(const Ref<Animator>& anim, bool on) {
  if (Animator* a = anim.tryGet()) a->setTrigger(on ? "hemenAc" : "hemenKapa");
}

}  // namespace

void setVolume::onEnable() { setButton(); }

void setVolume::onFirstFrame() { setButton(); }

void setVolume::setButton() {
  Prefs& prefs = engine().prefs();
  // A stored 1 means muted, so 0 turns the music on; the toggles store nothing but 0 and 1.
  bool musicOn = prefs.getInt("musicmuted") != 1;
  showAtOnce(musicAnim, musicOn);
  mixerOf(musicmixer, "musicmixer").setFloat("MusicVolume", musicOn ? kOn : kOff);

  bool fxOn = prefs.getInt("volumemuted") != 1;
  showAtOnce(soundAnim, fxOn);
  mixerOf(FXmixer, "FXmixer").setFloat("FXVolume", fxOn ? kOn : kOff);

  // Here 0 means off, the reverse of the two mute flags, and no mixer is involved.
  showAtOnce(vibrationAnim, prefs.getInt("vibration") != 0);
}

void setVolume::mutemusic(const std::string& /*key*/) {
  Prefs& prefs = engine().prefs();
  if (prefs.getInt("musicmuted") != 0) {
    mixerOf(musicmixer, "musicmixer").setFloat("MusicVolume", kOn);
    musicAnim->setTrigger("Selected");
    prefs.setInt("musicmuted", 0);
  } else {
    mixerOf(musicmixer, "musicmixer").setFloat("MusicVolume", kOff);
    musicAnim->setTrigger("Disabled");
    prefs.setInt("musicmuted", 1);
  }
}

// Looking up the mixer comes first, so if it is missing the exception leaves both the look and the
// stored flag as they were.
void setVolume::mutevolume(const std::string& /*key*/) {
  Prefs& prefs = engine().prefs();
  if (prefs.getInt("volumemuted") != 0) {
    mixerOf(FXmixer, "FXmixer").setFloat("FXVolume", kOn);
    soundAnim->setTrigger("Selected");
    prefs.setInt("volumemuted", 0);
  } else {
    mixerOf(FXmixer, "FXmixer").setFloat("FXVolume", kOff);
    soundAnim->setTrigger("Disabled");
    prefs.setInt("volumemuted", 1);
  }
}

void setVolume::openVibration(const std::string& /*key*/) {
  Prefs& prefs = engine().prefs();
  if (prefs.getInt("vibration") != 0) {
    vibrationAnim->setTrigger("Disabled");
    prefs.setInt("vibration", 0);
  } else {
    vibrationAnim->setTrigger("Selected");
    prefs.setInt("vibration", 1);
  }
}

}  // namespace fark::game
