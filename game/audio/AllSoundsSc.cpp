/*
 * Turns game events into clips on four audio sources, reached through `instance`, which holds the
 * player created last.
 */
#include "game/audio/AllSoundsSc.h"

#include <stdexcept>
#include <string>

namespace fark::game {

Ref<AllSoundsSc> AllSoundsSc::instance;

void AllSoundsSc::onCreate() { instance = this; }

void AllSoundsSc::onFirstFrame() { startmusic(); }

void AllSoundsSc::startmusic() {
  AsMusic->playOneShot(music);
  AsMusic->setLoop(true);
}

void AllSoundsSc::tiktaksesi() {
  AsAlarm->setLoop(false);
  AsAlarm->playOneShot(tiktak);
}

// The buzzer goes to the music source, so stopping the alarm source ends the ticking without
// touching the buzzer.
void AllSoundsSc::timeisup() {
  AsMusic->playOneShot(zrr);
  AsAlarm->setLoop(false);
  AsAlarm->stop();
}

void AllSoundsSc::wrongclicksound() { AsWrongCLick->playOneShot(wrongclick); }

void AllSoundsSc::playwinsound() {
  AsAlarm->setLoop(false);
  AsWrongCLick->playOneShot(Winsound);
  AsAlarm->stop();
}

// With five clips, 0 to 4 play and 5 throws; an empty list rejects any index.
void AllSoundsSc::playClickSound(int index) {
  if (index < 0 || index >= static_cast<int>(clicksounds.size()))
    throw std::out_of_range("no find sound " + std::to_string(index));
  Asclicksounds->playOneShot(clicksounds[static_cast<std::size_t>(index)]);
}

}  // namespace fark::game
