#include "game/level/LevelClock.h"

#include "game/events/LevelEvents.h"
#include "game/events/RewardEvents.h"
#include "game/level/DifferenceCounter.h"
#include "game/level/LevelPeers.h"
#include "game/progress/LevelProgress.h"
#include "game/progress/StoredKeys.h"
#include "platform/LocalForms.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace fark::game {

std::string LevelClock::format(int seconds) {
  if (seconds <= 0) return "00:00";
  int s = seconds % 60;
  return "0" + std::to_string(seconds / 60) + ":" + (s <= 9 ? "0" : "") + std::to_string(s);
}

void LevelClock::onCreate() {
  running = true;
  // The time videos pay the clock: thirty seconds at the next tick, or the lost attempt
  // going on with a minute more.
  engine().events().subscribe<RewardGranted>(*this, [this](const RewardGranted& r) {
    if (r.reward == "time") engine().prefs().setInt(StoredKeys::kExtraTime, 1);
    else if (r.reward == "resumeAD") resumeAfterVideo();
  });
}

void LevelClock::onEnable() {
  // The opening writes the label twice: a reward still pending when the scene opens is
  // added by the first display step and then overwritten by the fresh three minutes.
  secondsLeft = 182;
  showTime();
  minus30->setPosition(gameObject().position() + penaltyOffset);
  startRoutine(countdown(), "countdown");
  text = gameObject().get<Text>();
  secondsLeft = 181;
  running = true;
  showTime();
  running = true;
  text->setText(localDigits("03:00", engine().systemLanguage()));
}

void LevelClock::onFirstFrame() {
  text = gameObject().get<Text>();
  if (relaxed()) showRelaxed();
}

void LevelClock::onFrame() { updateTicking(); }

void LevelClock::onDisable() {
  if (!warning_) return;
  warning_ = false;
  engine().events().publish(ClockWarning{false, secondsLeft});
}

void LevelClock::updateTicking() {
  bool wanted = running && secondsLeft >= 1 && secondsLeft <= 15;
  if (wanted == warning_) return;
  warning_ = wanted;
  engine().events().publish(ClockWarning{wanted, secondsLeft});
}

void LevelClock::showTime() {
  // The relaxed game has no clock: its seconds are counted for the summary, never taken.
  if (relaxed()) {
    showRelaxed();
    return;
  }
  if (secondsLeft <= 0) {
    secondsLeft = 0;
    text->setText(localDigits("00:00", engine().systemLanguage()));
    return;
  }
  Prefs& prefs = engine().prefs();
  if (prefs.getInt(StoredKeys::kExtraTime) == 1) {
    secondsLeft += 30;
    prefs.setInt(StoredKeys::kExtraTime, 0);
  }
  secondsLeft -= 1;
  text->setText(localDigits(format(secondsLeft), engine().systemLanguage()));
}

Routine LevelClock::countdown() {
  if (secondsLeft < 0) co_return;
  for (;;) {
    if (running) {
      // A second whose wait has begun counts even if the clock stops during it (a pause), but
      // not once the last difference is found: that moment is the one the stars are for.
      co_await seconds(1);
      if (stoppedAtLastFind_) continue;
      ++secondsRun;
      showTime();
      checkTimeLeft();
    } else {
      co_await endOfFrame();
      if (secondsLeft < 0) co_return;
    }
  }
}

void LevelClock::checkTimeLeft() {
  if (GameObject* level = engine().findWithTag("level"))
    if (auto* counter = level->get<DifferenceCounter>()) levelCounter = counter;
  updateTicking();
  if (secondsLeft > 0) return;
  text->setText(localDigits("00:00", engine().systemLanguage()));
  if (!running) return;
  // All five found: the win is already on its way (the last star is still landing) and wins
  // over the clock; the lose menu must not come down over the win menu.
  if (DifferenceCounter::count >= 5) return;
  running = false;
  levelCounter->lose();
}

void LevelClock::decreaseTime() {
  if (!levelCounter) levelCounter = &DifferenceCounter::onLevelObject(engine());
  if (DifferenceCounter::count > 4) return;
  // A tap while a Tutorial page is up is the reader's, not a guess: it costs nothing.
  if (peers::tutorialAsksToRead()) return;
  Engine& e = engine();
  levelCounter->countWrongTap();
  e.events().publish(WrongTap{levelCounter->played(), e.input().touch(0).position});

  float k = static_cast<float>(e.screenHeight()) / 1920.f;
  GameObject& mark = e.instantiate(cross.get(), nullptr);
  Vec3 s = mark.localScale();
  mark.setLocalScale({s.x * k, s.y * k, 0});
  mark.setParent(gameObject().parent(), true);
  Vec2 touch = e.input().touch(0).position;
  mark.setPosition({touch.x, touch.y, 0});
  e.destroy(mark, 1);

  if (relaxed()) return;  // seen and heard, but it costs nothing
  startRoutine(showPenalty(), "showPenalty");
  secondsLeft -= 30;
  checkTimeLeft();
  showTime();
}

Routine LevelClock::showPenalty() {
  minus30->setActive(true);
  minus30->setPosition(gameObject().position() + penaltyOffset);
  for (int i = 0;; ++i) {
    Vec3 p = minus30->position();
    minus30->setPosition({p.x, p.y + penaltyRise, 0});
    if (i == 25) {
      minus30->setPosition(gameObject().position() + penaltyOffset);
      minus30->setActive(false);
    }
    co_await seconds(0.01);
    if (i + 1 > 25) co_return;
  }
}

void LevelClock::resumeAfterVideo() {
  levelCounter = &DifferenceCounter::onLevelObject(engine());
  // After "Show me" the answers are known: that attempt can only be played again from the start.
  if (levelCounter->answersSeen()) {
    log::info("resume refused: the missed differences of this attempt were shown");
    return;
  }
  secondsLeft = 61;
  levelCounter->restartLevel(true);
  thaw();
  running = true;
  showTime();
  levelCounter->showPlayControls(true);
}

bool LevelClock::relaxed() const { return LevelProgress(engine().prefs()).relaxed(); }

void LevelClock::showRelaxed() {
  if (text->text() != kRelaxedLabel) text->setText(kRelaxedLabel);
}

void LevelClock::stopAtTheLastFind() {
  running = false;
  stoppedAtLastFind_ = true;
  updateTicking();
}

void LevelClock::startClock() {
  secondsLeft = 181;
  running = true;
  showTime();
}

void LevelClock::refill() { secondsLeft = 181; }

void LevelClock::addThirtySeconds() { secondsLeft += 30; }

}  // namespace fark::game
