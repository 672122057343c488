/*
 * Level events arrive through subscriptions made at creation and end in the play methods, which
 * put clips on the scene's sources. Ticking is the one sound here with a state to undo: a warning
 * starts it, and a withdrawn warning, a win or a loss ends it. The first frame applies the stored
 * mute before it asks for music, so a silenced player hears no opening note.
 */
#include "game/audio/GameSounds.h"

#include <stdexcept>
#include <string>

#include "game/audio/ButtonSound.h"
#include "game/audio/MusicPlayer.h"
#include "game/audio/MuteButton.h"
#include "game/events/LevelEvents.h"
#include "game/progress/StoredKeys.h"
#include "platform/Engine.h"

namespace fark::game {

Ref<GameSounds> GameSounds::instance;

void GameSounds::onCreate() {
  instance = this;
  // Only the player of the scene that opened last speaks: a scene on its way out stays quiet.
  auto speaking = [this] { return instance.tryGet() == this; };
  EventChannel& events = engine().events();
  events.subscribe<DifferenceFound>(*this, [this, speaking](const DifferenceFound& e) {
    // Finds count from 1 and clips from 0: the first find, found = 1, plays findClips[0].
    if (speaking()) playFind(e.found - 1);
  });
  events.subscribe<WrongTap>(*this, [this, speaking](const WrongTap&) {
    if (!speaking()) return;
    playWrongTap();
    // The wrong tap is felt as well as heard, where the player has vibration on.
    if (engine().prefs().getInt(StoredKeys::kVibration) == 1) engine().platform().vibrate();
  });
  events.subscribe<ClockWarning>(*this, [this, speaking](const ClockWarning& e) {
    if (!speaking()) return;
    if (e.warning) playTicking();
    else stopTicking();
  });
  events.subscribe<LevelWon>(*this, [this, speaking](const LevelWon&) {
    if (speaking()) playWin();
  });
  events.subscribe<LevelLost>(*this, [this, speaking](const LevelLost&) {
    if (speaking()) playTimeUp();
  });
}

void GameSounds::onFirstFrame() {
  MuteButton::applyStored(engine());
  ButtonSound::install(engine(), buttonClip);
  startMusic();
}

void GameSounds::startMusic() { MusicPlayer::of(engine()).play(musicClip); }

void GameSounds::playTicking() {
  AudioSource& alarm = alarmSource.get();
  alarm.clip = tickingClip;
  alarm.loop = true;
  alarm.play();
}

void GameSounds::stopTicking() {
  // A win or a loss comes through here even when no warning was running, so a missing or idle
  // source is simply left alone.
  if (AudioSource* alarm = alarmSource.tryGet(); alarm && alarm->isPlaying()) alarm->stop();
}

bool GameSounds::isTicking() const {
  AudioSource* alarm = alarmSource.tryGet();
  return alarm && alarm->isPlaying();
}

void GameSounds::playTimeUp() {
  musicSource->playOneShot(timeUpClip);
  stopTicking();
}

void GameSounds::playWrongTap() { effectsSource->playOneShot(wrongTapClip); }

void GameSounds::playWin() {
  effectsSource->playOneShot(winClip);
  stopTicking();
}

void GameSounds::playFind(int index) {
  // Compared as int, so found = 0, which arrives as -1, is caught before the cast below could turn
  // it into a huge index. With five clips, 0 to 4 pass and 5 throws.
  if (index < 0 || index >= static_cast<int>(findClips.size()))
    throw std::out_of_range("no find sound " + std::to_string(index));
  findSource->playOneShot(findClips[static_cast<std::size_t>(index)]);
}

}  // namespace fark::game
