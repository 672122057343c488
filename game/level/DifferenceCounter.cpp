#include "game/level/DifferenceCounter.h"

#include <algorithm>
#include <string>

#include "game/audio/GameSounds.h"
#include "game/daily/DailyPuzzle.h"
#include "game/flow/SceneSwitcher.h"
#include "game/flow/LevelSelectToggle.h"
#include "game/level/LevelBuilder.h"
#include "game/level/LevelClock.h"
#include "game/level/LevelPeers.h"
#include "game/level/StoredKeys.h"
#include "game/menu/MenuAnimations.h"
#include "game/services/AnalyticsNames.h"
#include "game/view/PictureLayout.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tween.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"

namespace fark::game {

Ref<DifferenceCounter> DifferenceCounter::instance;
int DifferenceCounter::count = 0;

namespace {

void reportLevel(Engine& engine, const char* event, int level) {
  Analytics* analytics = engine.services().analytics.get();
  if (!analytics) throw MissingObject("no analytics service");
  analytics->logEvent(event, {{AnalyticsNames::kLevelIndex, level}});
}

std::string countLabel(int n) { return std::to_string(n) + "/5"; }

}  // namespace

DifferenceCounter& DifferenceCounter::onLevelObject(Engine& engine) {
  GameObject* level = engine.findWithTag("level");
  if (!level) throw MissingObject("no object tagged \"level\"");
  return level->require<DifferenceCounter>();
}

int DifferenceCounter::starsFor(int secondsLeft) {
  if (secondsLeft >= 120) return 3;
  if (secondsLeft >= 60) return 2;
  return 1;
}

// --- level life -------------------------------------------------------------------------

void DifferenceCounter::onCreate() { instance = this; }

void DifferenceCounter::onEnable() {
  for (auto& c : covers) c->require<SpriteRenderer>().setOn(false);
  countText->setText("0/5");
}

void DifferenceCounter::onFirstFrame() {
  count = 0;
  if (engine().screenHeight() > 1280)
    layout->layOutTallScreen();
  else
    layout->layOutShortScreen();
}

// --- finding ----------------------------------------------------------------------------

void DifferenceCounter::onDifferenceFound(GameObject& click) {
  // The marker is still hidden on the first tap of a difference; after it, both markers show
  // and further taps on that difference count nothing.
  if (!click.activeSelf()) {
    peers::clearHint();
    flights_.push_back(startRoutine(flyStarToTick(count), "flyStarToTick"));
    ++count;
  }
  countText->setText(countLabel(count));
}

Routine DifferenceCounter::flyStarToTick(int count) {
  Engine& e = engine();
  float k = static_cast<float>(e.screenHeight()) / 1920.f;
  GameObject& star = e.instantiate(flyingStar.get(), &uiParticleParent.get());
  Vec3 s = star.localScale();
  star.setLocalScale({s.x * k, s.y * k, 0});
  star.setActive(true);
  star.require<Image>().setAlpha(1);
  starsInFlight_.emplace_back(&star);

  Vec2 touch = e.input().touch(0).position;
  star.setPosition(uiParticleCamera->screenToWorldPoint({touch.x, touch.y, 0}));
  Vec3 lp = star.localPosition();
  star.setLocalPosition({lp.x, lp.y, 0});

  Vec3 slot = ticks.at(static_cast<std::size_t>(count))->position();
  Vec3 target = uiParticleCamera->screenToWorldPoint({slot.x, slot.y, 100});
  tween::jump(star, target, e.randomRange(1, 1.5f), 1, 1.0, EaseKind::InOutSine);
  GameSounds::instance->playFind(count);

  co_await seconds(1);
  std::erase_if(starsInFlight_, [&star](const Ref<GameObject>& s) { return s.tryGet() == &star; });
  // The faded star stays in the scene; it costs nothing once invisible.
  tween::fade(star.require<Image>(), 0, 0.3);
  GameObject& tick = ticks.at(static_cast<std::size_t>(count)).get();
  float full = tick.localScale().x;
  tick.setLocalScale({0, 0, 0});
  tick.setActive(true);
  tween::scale(tick, {full, full, full}, 0.3, EaseKind::OutBack);
  if (count == 4) checkForWin();
}

void DifferenceCounter::checkForWin() {
  // A fresh restart while the last star was in the air has set the count back: no win then.
  if (count == 5) startRoutine(startWin(), "startWin");
}

Routine DifferenceCounter::startWin() {
  co_await seconds(0.3);
  win();
}

void DifferenceCounter::win() {
  if (DailyPuzzle::chosen()) {
    winDaily();
    return;
  }
  Engine& e = engine();
  Prefs& prefs = e.prefs();
  thisLevel = prefs.getInt(StoredKeys::kActiveLevel);
  peers::clearTutorial();
  prefs.setInt(StoredKeys::kWins, Prefs::saturatingAdd(prefs.getInt(StoredKeys::kWins), 1));
  if (thisLevel <= 4) startRoutine(requestReview(), "requestReview");
  reportLevel(e, AnalyticsNames::kLevelComplete, thisLevel);
  std::string passed = StoredKeys::levelWon(thisLevel);
  if (prefs.getString(passed) != "1") {
    prefs.setString(passed, "1");
    prefs.setInt(StoredKeys::kLevelsWon, Prefs::saturatingAdd(prefs.getInt(StoredKeys::kLevelsWon), 1));
  }
  clock->running = false;
  starsEarned = starsFor(clock->secondsLeft);
  if (thisLevel == kLastLevel) {
    MenuAnimations::instance->bringEndMenuDown(gameEndMenu.get());
    startRoutine(showStars(gameEndMenu, gameEndStars), "showStars");
  } else {
    MenuAnimations::instance->bringEndMenuDown(winMenu.get());
    startRoutine(showStars(winMenu, stars), "showStars");
  }
  count = 0;
  GameSounds::instance->playWin();
  showPlayControls(false);
  // Best stars only ever rise.
  std::string key = StoredKeys::bestStars(prefs.getInt(StoredKeys::kActiveLevel));
  if (prefs.getInt(key) < starsEarned) prefs.setInt(key, starsEarned);
}

// The daily puzzle is won apart from the hundred levels: none of their keys, counters or
// reports, and no end-of-game menu, whatever level was played last.
void DifferenceCounter::winDaily() {
  peers::clearTutorial();
  clock->running = false;
  starsEarned = starsFor(clock->secondsLeft);
  MenuAnimations::instance->bringEndMenuDown(winMenu.get());
  startRoutine(showStars(winMenu, stars), "showStars");
  count = 0;
  GameSounds::instance->playWin();
  showPlayControls(false);
  DailyPuzzle::recordWin(engine(), starsEarned);
}

Routine DifferenceCounter::showStars(Ref<GameObject> menu, std::vector<Ref<GameObject>> row) {
  for (auto& s : row) s->setActive(false);
  co_await seconds(0.5);
  for (int i = 0; i < starsEarned; ++i) {
    co_await seconds(0.5);
    if (menu->activeInHierarchy()) row.at(static_cast<std::size_t>(i))->setActive(true);
  }
  co_await seconds(1);
}

Routine DifferenceCounter::requestReview() {
  co_await endOfFrame();
  reviewManager = engine().services().review.get();
  if (!reviewManager) throw MissingObject("no review service");
  auto request = reviewManager->requestReviewFlow();
  while (!request->done()) co_await nextFrame();
  if (!request->error().empty()) co_return;
  reviewInfo = request->result();
  auto launch = reviewManager->launchReviewFlow(reviewInfo);
  while (!launch->done()) co_await nextFrame();
  reviewInfo.reset();
  if (!launch->error().empty()) co_return;
  co_await nextFrame();
}

void DifferenceCounter::removeLater(GameObject& object, int /*count*/) {
  Ref<GameObject> target = &object;
  invoke([target] { target->engine().destroy(target.get()); }, 1.3, "removeLater");
}

void DifferenceCounter::openLevelMenu() { levelSelectToggle->openLevelMenu(); }

// --- between attempts -------------------------------------------------------------------

void DifferenceCounter::toggleCovers() { startRoutine(fadeCovers(), "fadeCovers"); }

Routine DifferenceCounter::fadeCovers() {
  // Judged by the first cover as it stands now, even if its last fade is still running.
  if (covers.at(0)->require<SpriteRenderer>().isOn()) {
    for (auto& c : covers) tween::fade(c->require<SpriteRenderer>(), 0, 0.6);
    co_await seconds(0.6);
    for (auto& c : covers) c->require<SpriteRenderer>().setOn(false);
  } else {
    for (auto& c : covers) {
      auto& sprite = c->require<SpriteRenderer>();
      sprite.setOn(true);
      tween::fade(sprite, 1, 0.6);
    }
  }
}

void DifferenceCounter::restartLevel(bool isResume) {
  MenuAnimations::instance->sendEndMenuUp(winMenu.get());
  peers::resetZoom();
  for (auto& s : stars) s->setActive(false);
  Prefs& prefs = engine().prefs();
  thisLevel = prefs.getInt(StoredKeys::kActiveLevel);
  if (!DailyPuzzle::chosen()) {
    prefs.setInt(StoredKeys::kLastLevel, thisLevel);
    reportLevel(engine(), AnalyticsNames::kLevelStart, thisLevel);
  }
  MenuAnimations::instance->sendEndMenuUp(clock->loseMenu.get());
  if (!isResume) {
    cancelFlights();
    for (std::size_t i = 0; i < lowerMarks.size() || i < upperMarks.size(); ++i) {
      if (i < lowerMarks.size()) lowerMarks[i]->setActive(false);
      if (i < upperMarks.size()) upperMarks[i]->setActive(false);
    }
    count = 0;
    clock->secondsLeft = 181;
    clock->running = true;
    clock->showTime();
    for (auto& t : ticks) t->setActive(false);
    countText->setText("0/5");
  }
  peers::endTutorial();
  showPlayControls(true);
}

void DifferenceCounter::cancelFlights() {
  for (RoutineId id : flights_) stopRoutine(id);
  for (auto& star : starsInFlight_)
    if (GameObject* s = star.tryGet()) engine().destroy(*s);
  flights_.clear();
  starsInFlight_.clear();
}

void DifferenceCounter::showPlayControls(bool shown) {
  for (auto& o : playControls) o->setActive(shown);
}

void DifferenceCounter::nextLevel() {
  // After the daily puzzle the next thing is the menu: tomorrow brings the next one.
  if (DailyPuzzle::chosen()) {
    SceneSwitcher::instance->switchScene("1,2");
    return;
  }
  Prefs& prefs = engine().prefs();
  LevelBuilder& creator = LevelBuilder::instance.get();
  int level = prefs.getInt(StoredKeys::kActiveLevel);
  // Past the last level there is no record to build: advancing would store a level that can
  // never open, so the stored level stays where it is.
  int last = std::min(kLastLevel, static_cast<int>(creator.records.size()));
  if (level >= last) {
    log::warn("next level: level " + std::to_string(level) + " is the last one");
    return;
  }
  prefs.setInt(StoredKeys::kActiveLevel, level + 1);
  creator.buildLevel();
  restartLevel(false);
}

}  // namespace fark::game
