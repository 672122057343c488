/*
 * Listens for the level's events from creation on and turns them into calls on MenuAnimations,
 * whose instance must be set by the time the first one arrives. A win also starts a timed star
 * routine that runs on after the handler has returned. isWinStillShown links the two: a win sets
 * it, a restart or leaving clears it, and the routine reads it before it announces that the stars
 * were shown.
 */
#include "game/menu/LevelMenus.h"

#include "game/menu/MenuAnimations.h"
#include "platform/Engine.h"

namespace fark::game {

void LevelMenus::onCreate() {
  EventChannel& events = engine().events();
  events.subscribe<LevelWon>(*this, [this](const LevelWon& e) { won(e); });
  events.subscribe<LevelLost>(*this, [this](const LevelLost&) { MenuAnimations::instance->bringEndMenuDown(loseMenu.get()); });
  events.subscribe<LevelRestarted>(*this, [this](const LevelRestarted& e) { restarted(e.resumed); });
  events.subscribe<LevelLeft>(*this, [this](const LevelLeft&) { isWinStillShown = false; });
  events.subscribe<MissedShown>(*this, [this](const MissedShown& e) {
    // The end of the showing (showing false) changes nothing: the note stays until restarted runs
    // for a fresh attempt.
    if (e.showing) showAnswersSeen(true);
  });
  events.subscribe<LevelPaused>(*this, [](const LevelPaused&) { MenuAnimations::instance->bringPopupDown(); });
  events.subscribe<LevelResumed>(*this, [](const LevelResumed&) { MenuAnimations::instance->sendPopupUp(); });
}

void LevelMenus::won(const LevelWon& e) {
  Ref<GameObject> menu = e.lastLevel ? gameEndMenu : winMenu;
  isWinStillShown = true;
  MenuAnimations::instance->bringEndMenuDown(menu.get());
  startRoutine(showStars(menu, e.lastLevel ? gameEndStars : winStars, e), "showStars");
}

void LevelMenus::restarted(bool resumed) {
  isWinStillShown = false;
  MenuAnimations::instance->sendEndMenuUp(winMenu.get());
  for (auto& s : winStars) s->setActive(false);
  MenuAnimations::instance->sendEndMenuUp(loseMenu.get());
  if (!resumed) showAnswersSeen(false);
}

void LevelMenus::showAnswersSeen(bool seen) {
  if (auto* b = resumeButton.tryGet()) b->setActive(!seen);
  if (auto* b = showMissedButton.tryGet()) b->setActive(!seen);
  if (auto* n = answersSeenNote.tryGet()) n->setActive(seen);
}

// Everything is taken by value because the routine runs on after won has returned, when its event
// may be gone.
Routine LevelMenus::showStars(Ref<GameObject> menu, std::vector<Ref<GameObject>> row, LevelWon won) {
  for (auto& s : row) s->setActive(false);
  co_await seconds(0.5);
  for (int i = 0; i < won.stars; ++i) {
    co_await seconds(0.5);
    // Three stars light at 1, 1.5 and 2 seconds, and WinStarsShown can follow at 3.
    if (menu->activeInHierarchy()) row.at(static_cast<std::size_t>(i))->setActive(true);
  }
  co_await seconds(1);
  // Only a panel still up has shown its stars: a restart, the next level or leaving in the
  // meantime took them away, and the rating sheet must not open over the next attempt.
  if (isWinStillShown && menu->activeInHierarchy()) engine().events().publish(WinStarsShown{won.played, won.stars});
}

}  // namespace fark::game
