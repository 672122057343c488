/*
 * Maps game events to clips on the scene's sources. The first frame installs the button click and
 * passes the track to the kept MusicPlayer. Ticking loops on the alarm source until stopTicking(),
 * which time-up and the win both call.
 */
#include "game/audio/GameSounds.h"

#include <stdexcept>
#include <string>

#include "game/audio/ButtonSound.h"
#include "game/audio/MusicPlayer.h"

namespace fark::game {

Ref<GameSounds> GameSounds::instance;

void GameSounds::onCreate() { instance = this; }

void GameSounds::onFirstFrame() {
  ButtonSound::install(engine(), buttonClip);
  startMusic();
}

void GameSounds::startMusic() { MusicPlayer::of(engine()).play(musicClip); }

// Ticking is set as the source's own looping clip, which isTicking() then observes through
// isPlaying().
void GameSounds::playTicking() {
  AudioSource& alarm = alarmSource.get();
  alarm.clip = tickingClip;
  alarm.loop = true;
  alarm.play();
}

// A missing or silent alarm is left alone, so callers need not check isTicking() first.
void GameSounds::stopTicking() {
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
  if (index < 0 || index >= static_cast<int>(findClips.size()))
    throw std::out_of_range("no find sound " + std::to_string(index));
  findSource->playOneShot(findClips[static_cast<std::size_t>(index)]);
}

}  // namespace fark::game
