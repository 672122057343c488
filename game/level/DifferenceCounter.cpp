#include "game/level/DifferenceCounter.h"

#include <algorithm>
#include <string>

#include "game/level/LevelBuilder.h"
#include "game/level/LevelClock.h"
#include "game/level/LevelPeers.h"
#include "game/progress/LevelProgress.h"
#include "game/progress/PlayedPuzzle.h"
#include "game/view/PictureLayout.h"
#include "platform/LocalForms.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tween.h"
#include "platform/ui/Image.h"

namespace fark::game {

Ref<DifferenceCounter> DifferenceCounter::instance;
int DifferenceCounter::count = 0;

namespace {

std::string countLabel(int n) { return std::to_string(n) + "/5"; }

}  // namespace

DifferenceCounter& DifferenceCounter::onLevelObject(Engine& engine) {
  GameObject* level = engine.findWithTag("level");
  if (!level) throw MissingObject("no object tagged \"level\"");
  return level->require<DifferenceCounter>();
}

PlayedLevel DifferenceCounter::played() const {
  if (PlayedPuzzle::isDaily()) return {0, true};
  return {LevelProgress(engine().prefs()).activeLevel(), false};
}

// The limits are inclusive: 120 seconds left give three stars, 119 give two, and 59 or less still
// give one.
int DifferenceCounter::starsFor(int secondsLeft) {
  if (secondsLeft >= 120) return 3;
  if (secondsLeft >= 60) return 2;
  return 1;
}

// --- level life -------------------------------------------------------------------------

void DifferenceCounter::onCreate() {
  instance = this;
  engine().events().subscribe<MissedShown>(*this, [this](const MissedShown& e) {
    if (e.showing && attemptOver_) answersSeen_ = true;
  });
}

void DifferenceCounter::onEnable() {
  for (auto& c : covers) c->require<SpriteRenderer>().setOn(false);
  countText->setText(localDigits("0/5", engine().systemLanguage()));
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
  // Once the attempt is over (won, or lost and maybe its answers shown) a tap finds nothing.
  if (attemptOver_) return;
  if (!click.activeSelf()) {
    peers::clearHint();
    int difference = 0;
    for (std::size_t i = 0; i < upperMarks.size(); ++i)
      if (upperMarks[i].tryGet() == &click || (i < lowerMarks.size() && lowerMarks[i].tryGet() == &click))
        difference = static_cast<int>(i);
    engine().events().publish(DifferenceFound{played(), difference, count + 1, engine().input().touch(0).position});
    flights_.push_back(startRoutine(flyStarToTick(count), "flyStarToTick"));
    ++count;
    if (count == 5) clock->stopAtTheLastFind();
  }
  countText->setText(localDigits(countLabel(count), engine().systemLanguage()));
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
  // Gives the last tick its 0.3 seconds to grow before the menu comes down.
  co_await seconds(0.3);
  win();
}

void DifferenceCounter::win() {
  Engine& e = engine();
  const PlayedLevel level = played();
  thisLevel = level.level;
  peers::clearTutorial();
  clock->running = false;
  const bool relaxed = clock->relaxed();
  // The timed game is the only way to more than one star.
  starsEarned = relaxed ? 1 : starsFor(clock->secondsLeft);
  attemptOver_ = true;
  count = 0;
  showPlayControls(false);
  // The daily puzzle is won apart from the hundred levels: none of their keys or counters,
  // and no end-of-game menu, whatever level was played last. Its own record listens.
  if (!level.daily && !answersSeen_) LevelProgress(e.prefs()).recordWin(thisLevel, starsEarned);
  e.events().publish(
      LevelWon{level, clock->secondsRun, clock->secondsLeft, starsEarned, wrongTaps, !level.daily && thisLevel == kLastLevel,
               relaxed});
}

void DifferenceCounter::lose() {
  attemptOver_ = true;
  showPlayControls(false);
  peers::clearTutorial();
  engine().events().publish(LevelLost{played(), count});
}

void DifferenceCounter::removeLater(GameObject& object, int /*count*/) {
  Ref<GameObject> target = &object;
  invoke([target] { target->engine().destroy(target.get()); }, 1.3, "removeLater");
}

// --- between attempts -------------------------------------------------------------------

void DifferenceCounter::toggleCovers() { startRoutine(fadeCovers(), "fadeCovers"); }

Routine DifferenceCounter::fadeCovers() {
  // Judged by the first cover as it stands now, even if its last fade is still running.
  if (covers.at(0)->require<SpriteRenderer>().isOn()) {
    for (auto& c : covers) tween::fade(c->require<SpriteRenderer>(), 0, 0.6);
    // Matches the fade time, so the renderers go off once the covers have faded out.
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
  peers::resetZoom();
  const PlayedLevel level = played();
  thisLevel = level.level;
  if (!level.daily) LevelProgress(engine().prefs()).setLastStarted(thisLevel);
  attemptOver_ = false;
  if (!isResume) answersSeen_ = false;
  engine().events().publish(LevelRestarted{level, isResume});
  if (!isResume) {
    cancelFlights();
    for (std::size_t i = 0; i < lowerMarks.size() || i < upperMarks.size(); ++i) {
      if (i < lowerMarks.size()) lowerMarks[i]->setActive(false);
      if (i < upperMarks.size()) upperMarks[i]->setActive(false);
    }
    count = 0;
    wrongTaps = 0;
    clock->thaw();
    clock->secondsRun = 0;
    clock->secondsLeft = 181;
    clock->running = true;
    clock->showTime();
    for (auto& t : ticks) t->setActive(false);
    countText->setText(localDigits("0/5", engine().systemLanguage()));
  }
  peers::endTutorial();
  showPlayControls(true);
}

void DifferenceCounter::cancelFlights() {
  // The routines stop before their stars are destroyed, since they hold them by reference.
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
  if (PlayedPuzzle::isDaily()) {
    engine().events().publish(LevelLeft{played()});
    return;
  }
  LevelProgress progress(engine().prefs());
  LevelBuilder& creator = LevelBuilder::instance.get();
  int level = progress.activeLevel();
  // Past the last level there is no record to build: advancing would store a level that can
  // never open, so the stored level stays where it is.
  int last = std::min(kLastLevel, static_cast<int>(creator.records.size()));
  if (level >= last) {
    log::warn("next level: level " + std::to_string(level) + " is the last one");
    return;
  }
  progress.setActiveLevel(level + 1);
  creator.buildLevel();
  restartLevel(false);
}

}  // namespace fark::game
