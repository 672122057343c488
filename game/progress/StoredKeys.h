// Every preference key the game stores. They are data, not names in the code: files written by
// earlier runs, scripts and traces use them, so they stay as they are whatever the code is called.
#pragma once
#include <string>

namespace fark::game {

struct StoredKeys {
  // --- progress -------------------------------------------------------------------------------
  // The level the level scene builds.
  static constexpr const char* kActiveLevel = "activeLevel";
  // The last level started: the level selection opens on its page.
  static constexpr const char* kLastLevel = "lastLevel";
  // Every win, replays included.
  static constexpr const char* kWins = "oynanan_Bolum";
  // Each level counted once, at its first win.
  static constexpr const char* kLevelsWon = "tamamlanlanlevel";
  // 1 while a watched time video still owes thirty seconds.
  static constexpr const char* kExtraTime = "sureekle";
  // 1 once the first level's guided start has ended.
  static constexpr const char* kTutorialDone = "tutorial";
  // The menu's screen: 0 the main screen, 1 level selection.
  static constexpr const char* kOpenScreen = "aciksahne";
  // "<N>passed": "1" once level N was won.
  static std::string levelWon(int level) { return std::to_string(level) + "passed"; }
  // "<N>": the best stars of level N. The level buttons read it by their own name, which is N.
  static std::string bestStars(int level) { return std::to_string(level); }

  // --- the settings switches ----------------------------------------------------------------
  static constexpr const char* kMusicMuted = "musicmuted";
  static constexpr const char* kEffectsMuted = "volumemuted";
  static constexpr const char* kVibration = "vibration";
  // 1 while Mute All silences everything; kept across runs like the switches.
  static constexpr const char* kAllMuted = "allMuted";
  // 1: the relaxed game, no clock and no cost for a wrong tap (one star a win); else timed.
  static constexpr const char* kRelaxedMode = "relaxedMode";
};

}  // namespace fark::game
