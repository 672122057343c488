// The level scene's menus coming and going as the level tells what happened: the pause popup,
// the win menu (or the end-of-game menu after the last level) with its stars lit one by one,
// and the lose menu; a new attempt sends them up again. After "Show me" the lose menu offers
// only a fresh start.
#pragma once
#include <vector>

#include "game/events/LevelEvents.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace fark::game {

class LevelMenus : public Behaviour<LevelMenus> {
 public:
  static const char* kindName() { return "LevelMenus"; }
  const char* className() const override { return "LevelMenus"; }

  Ref<GameObject> winMenu;
  Ref<GameObject> gameEndMenu;  // after the last level
  Ref<GameObject> loseMenu;
  std::vector<Ref<GameObject>> winStars;      // the win menu's three stars
  std::vector<Ref<GameObject>> gameEndStars;  // the end-of-game menu's three stars
  // On the lose menu: once the missed differences were shown, the minute more and "Show me"
  // give way to a note saying why, until the next fresh attempt.
  Ref<GameObject> resumeButton;
  Ref<GameObject> showMissedButton;
  Ref<GameObject> answersSeenNote;

  void onCreate() override;

 private:
  void won(const LevelWon& won);
  void restarted(bool resumed);
  void showAnswersSeen(bool seen);
  Routine showStars(Ref<GameObject> menu, std::vector<Ref<GameObject>> row, LevelWon won);
  // The win panel is still the player's: no restart, next level or leaving since the win.
  bool isWinStillShown = false;
};

}  // namespace fark::game
