/*
 * Runs a level attempt from the first tap to the rating. countarttir takes a tap on a still hidden
 * marker and starts a routine that flies a star to the next tick slot; the fifth find's routine
 * leads through controllCount and startWin to win, which rates the time left, stores progress and
 * lowers a menu. Between attempts restartLevel resets or resumes inside the same scene, and
 * nextLevel stores the new level before calling it. These steps share the static count and the
 * timer's sure and isgamerunning. The daily puzzle branches off before any level key is written.
 */
#include "level/spotcount.h"

#include <algorithm>
#include <string>

#include "audio/AllSoundsSc.h"
#include "flow/openlevelmenu.h"
#include "flow/startGame.h"
#include "game/daily/DailyPuzzle.h"
#include "level/LevelPeers.h"
#include "level/TimerCountdown.h"
#include "level/levelCreator.h"
#include "menu/AnimasyonScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tween.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "view/setCamera.h"

namespace fark::game {

Ref<spotcount> spotcount::instance;
int spotcount::count = 0;

namespace {

// A missing analytics service throws here, so the rest of the calling method does not run.
void reportLevel(Engine& engine, const char* event, int level) {
  Analytics* analytics = engine.services().analytics.get();
  if (!analytics) throw MissingObject("no analytics service");
  analytics->logEvent(event, {{"level_index", level}});
}

std::string countLabel(int n) { return std::to_string(n) + "/5"; }

}  // namespace

spotcount& spotcount::onLevelObject(Engine& engine) {
  GameObject* level = engine.findWithTag("level");
  if (!level) throw MissingObject("no object tagged \"level\"");
  return level->require<spotcount>();
}

// The limits are inclusive: 120 seconds left gives 3 stars, 119 gives 2 and 59 gives 1.
int spotcount::starsFor(int secondsLeft) {
  if (secondsLeft >= 120) return 3;
  if (secondsLeft >= 60) return 2;
  return 1;
}

// --- level life -------------------------------------------------------------------------

void spotcount::onCreate() { instance = this; }

void spotcount::onEnable() {
  for (auto& c : covers) c->require<SpriteRenderer>().setOn(false);
  spottext->setText("0/5");
}

// count is static and keeps its value from an earlier scene, so it has to be zeroed before the
// first find.
void spotcount::onFirstFrame() {
  count = 0;
  if (engine().screenHeight() > 1280)
    SetCamera->setiayarla2();
  else
    SetCamera->setiayarla();
}

// --- finding ----------------------------------------------------------------------------

void spotcount::countarttir(GameObject& click) {
  // The marker is still hidden on the first tap of a difference; after it, both markers show
  // and further taps on that difference count nothing.
  if (!click.activeSelf()) {
    peers::clearHint();
    // The routine gets the count from before the increment: the first find passes 0 and fills slot
    // 0, the fifth passes 4. The marker is not activated here; that is left to the caller.
    startRoutine(setTik_And_ucanStar(count), "setTik_And_ucanStar");
    ++count;
  }
  spottext->setText(countLabel(count));
}

// The parameter is this find's own slot index and hides the static count, which may move on while
// the star is in the air.
Routine spotcount::setTik_And_ucanStar(int count) {
  Engine& e = engine();
  // Star sizes are meant for a screen 1920 pixels tall; at 960 pixels k is 0.5 and the star is
  // drawn at half size.
  float k = static_cast<float>(e.screenHeight()) / 1920.f;
  GameObject& star = e.instantiate(ucan_Yildiz.get(), &uiParticleParent.get());
  Vec3 s = star.localScale();
  star.setLocalScale({s.x * k, s.y * k, 0});
  star.setActive(true);
  star.require<Image>().setAlpha(1);

  Vec2 touch = e.input().touch(0).position;
  star.setPosition(uiParticleCamera->screenToWorldPoint({touch.x, touch.y, 0}));
  Vec3 lp = star.localPosition();
  star.setLocalPosition({lp.x, lp.y, 0});

  // The slot's position is read as screen pixels and mapped through the particle camera, so star
  // and target share one world space.
  Vec3 slot = tiks.at(static_cast<std::size_t>(count))->position();
  Vec3 target = uiParticleCamera->screenToWorldPoint({slot.x, slot.y, 100});
  tween::jump(star, target, e.randomRange(1, 1.5f), 1, 1.0, EaseKind::InOutSine);
  AllSoundsSc::instance->playClickSound(count);

  // Matches the one-second jump, so the tick appears as the star lands.
  co_await seconds(1);
  // The faded star stays in the scene; it costs nothing once invisible.
  tween::fade(star.require<Image>(), 0, 0.3);
  GameObject& tick = tiks.at(static_cast<std::size_t>(count)).get();
  // The full size is read before the scale is zeroed, because the tween needs it to grow the tick
  // back.
  float full = tick.localScale().x;
  tick.setLocalScale({0, 0, 0});
  tick.setActive(true);
  tween::scale(tick, {full, full, full}, 0.3, EaseKind::OutBack);
  // Tests the parameter, so only the routine of the fifth find asks for the win.
  if (count == 4) controllCount();
}

void spotcount::controllCount() {
  // A fresh restart while the last star was in the air has set the count back: no win then.
  if (count == 5) startRoutine(startWin(), "startWin");
}

Routine spotcount::startWin() {
  // As long as the tick's growth, so the last tick is full size before the menu comes down.
  co_await seconds(0.3);
  win();
}

void spotcount::win() {
  if (DailyPuzzle::chosen()) {
    winDaily();
    return;
  }
  Engine& e = engine();
  Prefs& prefs = e.prefs();
  thisLevel = prefs.getInt("activeLevel");
  peers::clearTutorial();
  prefs.setInt("oynanan_Bolum", prefs.getInt("oynanan_Bolum") + 1);
  if (thisLevel <= 4) startRoutine(RequestRewievs(), "RequestRewievs");
  reportLevel(e, "level_complete", thisLevel);
  // Level 7 uses the key "7passed" for this mark and plain "7" for its best stars. The mark makes
  // tamamlanlanlevel count a level once, while oynanan_Bolum above rises with every win that gets
  // here.
  std::string passed = std::to_string(thisLevel) + "passed";
  if (prefs.getString(passed) != "1") {
    prefs.setString(passed, "1");
    prefs.setInt("tamamlanlanlevel", prefs.getInt("tamamlanlanlevel") + 1);
  }
  timercount->isgamerunning = false;
  // Set before setthestars is started, since that routine lights as many stars as this says.
  endstarcount = starsFor(timercount->sure);
  if (thisLevel == kLastLevel) {
    AnimasyonScript::instance->winLose_Menu_Asagi_Indir(gameisEnd.get());
  } else {
    AnimasyonScript::instance->winLose_Menu_Asagi_Indir(Winmenu.get());
    startRoutine(setthestars(), "setthestars");
  }
  count = 0;
  AllSoundsSc::instance->playwinsound();
  kapatilacakseyleri_kapat(false);
  // Best stars only ever rise.
  std::string key = std::to_string(prefs.getInt("activeLevel"));
  if (prefs.getInt(key) < endstarcount) prefs.setInt(key, endstarcount);
}

// The daily puzzle is won apart from the hundred levels: none of their keys, counters or
// reports, and no end-of-game menu, whatever level was played last.
void spotcount::winDaily() {
  peers::clearTutorial();
  timercount->isgamerunning = false;
  endstarcount = starsFor(timercount->sure);
  AnimasyonScript::instance->winLose_Menu_Asagi_Indir(Winmenu.get());
  startRoutine(setthestars(), "setthestars");
  count = 0;
  AllSoundsSc::instance->playwinsound();
  kapatilacakseyleri_kapat(false);
  DailyPuzzle::recordWin(engine(), endstarcount);
}

// Lights the stars one by one: after the first wait of 0.5 seconds each takes another 0.5, so
// three stars appear at about 1.0, 1.5 and 2.0 seconds.
Routine spotcount::setthestars() {
  for (auto& s : stars) s->setActive(false);
  co_await seconds(0.5);
  for (int i = 0; i < endstarcount; ++i) {
    co_await seconds(0.5);
    // The player may leave the win menu while this loop still runs; a star whose turn comes when
    // the menu is inactive stays off.
    if (Winmenu->activeInHierarchy()) stars.at(static_cast<std::size_t>(i))->setActive(true);
  }
  co_await seconds(1);
}

// Asks for the review info, then launches the review with it, polling each request once a frame.
// An error from either ends the routine quietly, but a missing service throws.
Routine spotcount::RequestRewievs() {
  co_await endOfFrame();
  _reviewManager = engine().services().review.get();
  if (!_reviewManager) throw MissingObject("no review service");
  auto request = _reviewManager->requestReviewFlow();
  while (!request->done()) co_await nextFrame();
  if (!request->error().empty()) co_return;
  _playReviewInfo = request->result();
  auto launch = _reviewManager->launchReviewFlow(_playReviewInfo);
  while (!launch->done()) co_await nextFrame();
  // The info is kept until the launch has finished and dropped whether or not it succeeded.
  _playReviewInfo.reset();
  if (!launch->error().empty()) co_return;
  co_await nextFrame();
}

void spotcount::magictoFill(GameObject& magic, int /*count*/) {
  Ref<GameObject> target = &magic;
  invoke([target] { target->engine().destroy(target.get()); }, 1.3, "magictoFill");
}

void spotcount::openLevelMenu() { openit->openLevelMenu(); }

// --- between attempts -------------------------------------------------------------------

void spotcount::setCovers() { startRoutine(setCoversFade(), "setCoversFade"); }

Routine spotcount::setCoversFade() {
  // Judged by the first cover as it stands now, even if its last fade is still running.
  if (covers.at(0)->require<SpriteRenderer>().isOn()) {
    for (auto& c : covers) tween::fade(c->require<SpriteRenderer>(), 0, 0.6);
    co_await seconds(0.6);
    // The sprites go off only after the fade, or the covers would vanish at once. The next call
    // reads this flag to choose its direction.
    for (auto& c : covers) c->require<SpriteRenderer>().setOn(false);
  } else {
    for (auto& c : covers) {
      auto& sprite = c->require<SpriteRenderer>();
      sprite.setOn(true);
      tween::fade(sprite, 1, 0.6);
    }
  }
}

// With isResume true the markers, ticks, count and clock stay as they are; with false the attempt
// starts from nothing. Both cases send the menus up and show the in-level UI again.
void spotcount::restartLevel(bool isResume) {
  AnimasyonScript::instance->winLose_Menu_YukariCikar(Winmenu.get());
  peers::resetZoom();
  for (auto& s : stars) s->setActive(false);
  Prefs& prefs = engine().prefs();
  thisLevel = prefs.getInt("activeLevel");
  // A daily puzzle must not change lastLevel or be reported as the start of a numbered level.
  if (!DailyPuzzle::chosen()) {
    prefs.setInt("lastLevel", thisLevel);
    reportLevel(engine(), "level_start", thisLevel);
  }
  AnimasyonScript::instance->winLose_Menu_YukariCikar(timercount->gameovermenu.get());
  if (!isResume) {
    // Runs to the longer of the two lists and checks each index, so lists of unequal length are
    // still cleared completely.
    for (std::size_t i = 0; i < alt.size() || i < ust.size(); ++i) {
      if (i < alt.size()) alt[i]->setActive(false);
      if (i < ust.size()) ust[i]->setActive(false);
    }
    count = 0;
    // Of these 181 seconds, 61 can pass before the rating drops below three stars, unless time is
    // added.
    timercount->sure = 181;
    timercount->isgamerunning = true;
    timercount->sureyiYazdir();
    for (auto& t : tiks) t->setActive(false);
    spottext->setText("0/5");
  }
  kapatilacakseyleri_kapat(true);
}

// True shows the listed objects and false hides them.
void spotcount::kapatilacakseyleri_kapat(bool ackapa) {
  for (auto& o : kapatilacakSeyler) o->setActive(ackapa);
}

void spotcount::nextLevel() {
  // After the daily puzzle the next thing is the menu: tomorrow brings the next one.
  if (DailyPuzzle::chosen()) {
    startGame::instance->loadLevelAdditive("1,2");
    return;
  }
  Prefs& prefs = engine().prefs();
  levelCreator& creator = levelCreator::instance.get();
  int level = prefs.getInt("activeLevel");
  // Past the last level there is no record to build: advancing would store a level that can
  // never open, so the stored level stays where it is.
  int last = std::min(kLastLevel, static_cast<int>(creator.seedList.size()));
  // With 40 seeds the last level is 40; with 120 it is still kLastLevel, 100.
  if (level >= last) {
    log::warn("next level: level " + std::to_string(level) + " is the last one");
    return;
  }
  // Stored first, because restartLevel reads activeLevel back from the prefs.
  prefs.setInt("activeLevel", level + 1);
  creator.createLevel();
  restartLevel(false);
}

}  // namespace fark::game
