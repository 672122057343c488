// What a level attempt tells the rest of the game, published on the engine's event channel.
// Plain facts, in the level's own terms: the rules that publish them know nothing of who
// listens (sounds, vibration, analytics, the end menus, the daily record, the rating prompt).
#pragma once
#include "platform/Math.h"

namespace fark::game {

// What is being played: one of the hundred levels, or a daily puzzle (whose level is 0).
struct PlayedLevel {
  int level = 0;
  bool daily = false;
};

// A difference found for the first time in this attempt.
struct DifferenceFound {
  PlayedLevel played;
  int difference = 0;  // which: 0 to 4, in the level record's order
  int found = 0;       // how many are found now, this one included
  Vec2 screen;         // where the tap landed
};

// A tap on a picture that found nothing (and cost its seconds).
struct WrongTap {
  PlayedLevel played;
  Vec2 screen;
};

// The clock entered its last seconds (`warning`) or left them: time ran out, the attempt
// ended, the clock stopped or time was added.
struct ClockWarning {
  bool warning = false;
  int secondsLeft = 0;
};

struct LevelWon {
  PlayedLevel played;
  int secondsTaken = 0;  // the clock's seconds run in this attempt, to the fifth find
  int secondsLeft = 0;
  int stars = 0;
  int wrongTaps = 0;
  bool lastLevel = false;  // the last of the hundred levels: the end of the game
  bool relaxed = false;    // won in the relaxed game: no clock, one star
};

// The win panel (or the end-of-game panel) is down and its stars have all lit: what follows a
// win may speak now without covering them. Said by the level's menus, not by the rules.
struct WinStarsShown {
  PlayedLevel played;
  int stars = 0;
};

struct LevelLost {
  PlayedLevel played;
  int found = 0;
};

// A new attempt began (`resumed`: the lost one goes on with a minute more).
struct LevelRestarted {
  PlayedLevel played;
  bool resumed = false;
};

struct LevelPaused {};
struct LevelResumed {};

// The player leaves the level for the menu.
struct LevelLeft {
  PlayedLevel played;
};

// The hint's spotlight came on, or went with the find it pointed at.
struct HintShown {
  bool showing = false;
};

// The missed differences of a lost attempt are shown (or hidden again).
struct MissedShown {
  bool showing = false;
};

}  // namespace fark::game
