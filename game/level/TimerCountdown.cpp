#include "game/level/TimerCountdown.h"

#include "game/audio/AllSoundsSc.h"
#include "game/level/LevelPeers.h"
#include "game/level/spotcount.h"
#include "game/menu/AnimasyonScript.h"
#include "platform/Engine.h"

namespace fark::game {

std::string TimerCountdown::format(int seconds) {
  if (seconds <= 0) return "00:00";
  int s = seconds % 60;
  return "0" + std::to_string(seconds / 60) + ":" + (s <= 9 ? "0" : "") + std::to_string(s);
}

void TimerCountdown::onCreate() { isgamerunning = true; }

void TimerCountdown::onEnable() {
  // The opening writes the label twice: a reward still pending when the scene opens is
  // added by the first display step and then overwritten by the fresh three minutes.
  sure = 182;
  sureyiYazdir();
  minus30->setPosition(gameObject().position());
  startRoutine(countdown(), "countdown");
  text = gameObject().get<Text>();
  sure = 181;
  isgamerunning = true;
  sureyiYazdir();
  isgamerunning = true;
  text->setText("03:00");
}

void TimerCountdown::onFirstFrame() { text = gameObject().get<Text>(); }

void TimerCountdown::sureyiYazdir() {
  if (sure <= 0) {
    sure = 0;
    text->setText("00:00");
    return;
  }
  Prefs& prefs = engine().prefs();
  if (prefs.getInt("sureekle") == 1) {
    sure += 30;
    prefs.setInt("sureekle", 0);
  }
  sure -= 1;
  text->setText(format(sure));
}

Routine TimerCountdown::countdown() {
  if (sure < 0) co_return;
  for (;;) {
    if (isgamerunning) {
      // A second whose wait has begun counts even if the clock stops during it.
      co_await seconds(1);
      sureyiYazdir();
      surekontrol();
    } else {
      co_await endOfFrame();
      if (sure < 0) co_return;
    }
  }
}

void TimerCountdown::surekontrol() {
  if (GameObject* level = engine().findWithTag("level"))
    if (auto* counter = level->get<spotcount>()) spotcountSc = counter;
  if (sure >= 1 && sure <= 15 && !istiktakrunning) {
    AllSoundsSc::instance->tiktaksesi();
    istiktakrunning = true;
  }
  if (sure > 0) return;
  text->setText("00:00");
  if (!isgamerunning) return;
  // All five found: the win is already on its way (the last star is still landing) and wins
  // over the clock; the lose menu must not come down over the win menu.
  if (spotcount::count >= 5) return;
  istiktakrunning = false;
  AllSoundsSc::instance->timeisup();
  isgamerunning = false;
  AnimasyonScript::instance->winLose_Menu_Asagi_Indir(gameovermenu.get());
  spotcountSc->kapatilacakseyleri_kapat(false);
  peers::clearTutorial();
}

void TimerCountdown::decreaseTime() {
  if (!spotcountSc) spotcountSc = &spotcount::onLevelObject(engine());
  if (spotcount::count > 4) return;
  AllSoundsSc::instance->wrongclicksound();

  Engine& e = engine();
  float k = static_cast<float>(e.screenHeight()) / 1920.f;
  GameObject& mark = e.instantiate(cross.get(), nullptr);
  Vec3 s = mark.localScale();
  mark.setLocalScale({s.x * k, s.y * k, 0});
  mark.setParent(gameObject().parent(), true);
  Vec2 touch = e.input().touch(0).position;
  mark.setPosition({touch.x, touch.y, 0});
  e.destroy(mark, 1);

  if (e.prefs().getInt("vibration") == 1) e.platform().vibrate();
  startRoutine(minussc(), "minussc");
  sure -= 30;
  surekontrol();
  sureyiYazdir();
}

Routine TimerCountdown::minussc() {
  minus30->setActive(true);
  minus30->setPosition(gameObject().position());
  for (int i = 0;; ++i) {
    Vec3 p = minus30->position();
    minus30->setPosition({p.x, p.y + 2, 0});
    if (i == 25) {
      minus30->setPosition(gameObject().position());
      minus30->setActive(false);
    }
    co_await seconds(0.01);
    if (i + 1 > 25) co_return;
  }
}

void TimerCountdown::resumeAD() {
  spotcountSc = &spotcount::onLevelObject(engine());
  sure = 61;
  spotcountSc->restartLevel(true);
  isgamerunning = true;
  sureyiYazdir();
  spotcountSc->kapatilacakseyleri_kapat(true);
}

void TimerCountdown::startthegame() {
  sure = 181;
  isgamerunning = true;
  sureyiYazdir();
}

void TimerCountdown::refilltime() { sure = 181; }

void TimerCountdown::Addsure() { sure += 30; }

}  // namespace fark::game
