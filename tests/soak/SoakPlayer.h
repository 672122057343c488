// A restless player for long runs: looks at what the real scenes show (by their objects'
// names) and does one seeded-random thing a player could do there: find a difference, tap a
// wrong spot, pause, ask for a hint or more time, watch or skip a video, Zoom and pan, restart,
// go on to the next level, leave for the menu and come back.
#pragma once
#include <deque>
#include <map>
#include <random>
#include <string>

#include "tests/quality/RealGame.h"

namespace fark::soak {

class SoakPlayer {
 public:
  SoakPlayer(quality::RealGame& game, unsigned seed) : g_(game), rng_(seed) {}
  // One decision and its action, with the frames it takes.
  void act();
  // The last actions, newest last, for the report of a failure.
  std::string recentActions() const;
  // How often each action was taken.
  const std::map<std::string, int>& counts() const { return counts_; }
  // Game seconds the screen has offered nothing to do; a soft lock shows as a long stretch.
  double idleSeconds() const { return idle_; }
  // The level the menu sends the player to: the first not won yet, and once every level is
  // won, any level (0 leaves it to the stored activeLevel).
  int menuLevel = 0;
  bool replayAnyLevel = false;

 private:
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  double seconds(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
  void did(const std::string& kind, const std::string& detail = "");
  bool onScreen(const std::string& name);
  bool tap(const std::string& name);

  bool overlays();
  bool endMenus();
  void playLevel();
  bool menu();
  int unfoundDifference();
  void zoomAround();
  void drag(Vec2 from, Vec2 to, int frames);

  quality::RealGame& g_;
  std::mt19937 rng_;
  std::deque<std::string> recent_;
  std::map<std::string, int> counts_;
  double idle_ = 0;
  int choice_ = 0;  // the level the menu is heading for, when replaying
};

}  // namespace fark::soak
