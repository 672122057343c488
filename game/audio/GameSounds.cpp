#include "game/audio/GameSounds.h"

#include <stdexcept>
#include <string>

namespace fark::game {

Ref<GameSounds> GameSounds::instance;

void GameSounds::onCreate() { instance = this; }

void GameSounds::onFirstFrame() { startMusic(); }

void GameSounds::startMusic() {
  musicSource->playOneShot(musicClip);
  musicSource->setLoop(true);
}

void GameSounds::playTicking() {
  alarmSource->setLoop(false);
  alarmSource->playOneShot(tickingClip);
}

void GameSounds::playTimeUp() {
  musicSource->playOneShot(timeUpClip);
  alarmSource->setLoop(false);
  alarmSource->stop();
}

void GameSounds::playWrongTap() { effectsSource->playOneShot(wrongTapClip); }

void GameSounds::playWin() {
  alarmSource->setLoop(false);
  effectsSource->playOneShot(winClip);
  alarmSource->stop();
}

void GameSounds::playFind(int index) {
  if (index < 0 || index >= static_cast<int>(findClips.size()))
    throw std::out_of_range("no find sound " + std::to_string(index));
  findSource->playOneShot(findClips[static_cast<std::size_t>(index)]);
}

}  // namespace fark::game
