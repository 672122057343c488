// The pictures of the level the player will most likely open, decoded while the menu is up:
// the level then opens without waiting for its two large pictures. A wrong guess costs the
// decode and nothing more: the pictures go as soon as another level (or the daily puzzle) is
// chosen, or once the level scene holds the pictures it really shows.
#pragma once
#include "platform/Component.h"

namespace fark {
class Engine;
class Prefs;
}  // namespace fark

namespace fark::game {

class LevelPrefetch : public Behaviour<LevelPrefetch> {
 public:
  static const char* kindName() { return "LevelPrefetch"; }
  const char* className() const override { return "LevelPrefetch"; }

  int levelCount = 100;

  // Guesses as the menu opens.
  void onEnable() override;

  // The level marked next on the level page (the first not yet won); when every level is won,
  // the one played last; 0 for no guess.
  static int likelyLevel(const Prefs& prefs, int levelCount);
  // Keeps level N's pictures decoded ahead from now on instead of any earlier guess; level 0,
  // or a level whose pictures are not there, keeps none.
  static void aimAt(Engine& engine, int level);
  // The level scene holds what it shows: nothing more is kept ahead.
  static void letGo(Engine& engine) { aimAt(engine, 0); }
};

}  // namespace fark::game
