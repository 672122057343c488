// The menu-scene half of AnimasyonScript: opening on the remembered screen, sliding the main
// and level-select buttons in and out, and the sideways switch between the two screens.
// Buttons move in local positions of the 1920-unit layout; screens and the magnifying glasses
// in world positions. Waits are real time, so nothing here depends on the game-time scale.
#include <cmath>

#include "game/menu/AnimasyonScript.h"
#include "platform/Engine.h"
#include "platform/Tween.h"

namespace fark::game {

namespace {

// The distance the main buttons' travel time is given for.
constexpr float kMainTravel = 1297;
// A slide lasts 0.3 s and the next one begins 0.15 s after it, so neighbours overlap.
constexpr double kLevelSelectSlide = 0.3;
constexpr double kLevelSelectGap = 0.15;

float screenWidth(const AnimasyonScript& a) { return static_cast<float>(a.engine().screenWidth()); }

// Just outside the 1920-unit layout, whatever the button's height.
float belowLayout(const GameObject& o) { return -(960 + 0.6f * o.size().y); }
// A button 200 high gets 960 + 120 = 1080 here, and -1080 below.
float aboveLayout(const GameObject& o) { return 960 + 0.6f * o.size().y; }

// Records a button's shown place (once), sends it out of view, and records where it waits.
void sendOut(GameObject& o, Vec2& shownSlot, Vec2& hiddenSlot, bool above, bool keepCurrentX) {
  Vec3 p = o.localPosition();
  // On a later entrance the button may already be out of view; the filled slot keeps that from
  // being taken for its shown place.
  if (AnimasyonScript::isEmpty(shownSlot)) shownSlot = p.xy();
  const float x = keepCurrentX ? p.x : shownSlot.x;
  o.setLocalPosition({x, above ? aboveLayout(o) : belowLayout(o), 0});
  if (AnimasyonScript::isEmpty(hiddenSlot)) hiddenSlot = o.localPosition().xy();
}

void prepareMainButtons(AnimasyonScript& a) {
  for (std::size_t j = 0; j < a.Mainbutonlar.size(); ++j)
    sendOut(*a.Mainbutonlar[j], a.MainLevelButtonsFirstPos.at(j), a.MainLevelButtonsLastPos.at(j), false, false);
  // Slot 3 belongs to the settings button, so the main buttons must stay within slots 0 to 2. It
  // waits above the layout while they wait below.
  sendOut(*a.settingsButton, a.MainLevelButtonsFirstPos[3], a.MainLevelButtonsLastPos[3], true, true);
  GameObject& title = *a.titleGraphic;
  title.setLocalScale({0, 0, 0});
  tween::scale(title, {1, 1, 0}, 1, EaseKind::OutBack);
}

// A main button's time is proportional to how far it has to go.
void slideMainButton(AnimasyonScript& a, GameObject& b, Vec2 slot) {
  // A button 648.5 units from its slot takes half the set time, and one already there takes none.
  const double seconds = a.MainButonlar_AnimasyonSuresi * std::fabs(b.localPosition().y - slot.y) / kMainTravel;
  tween::moveLocal(b, {slot.x, slot.y, 0}, seconds, Ease(a.mainbutonlarAnim));
}

void prepareLevelSelectButtons(AnimasyonScript& a) {
  auto& b = a.levelSelectButonlar;
  auto& shown = a.LevelSelectButtonsFirstPositions;
  auto& hidden = a.LevelSelectButtonsLastPositions;
  // Buttons 1 and 2 wait below the layout, 0 and 3 above it, so the list needs four entries.
  for (std::size_t k : {std::size_t{1}, std::size_t{2}}) sendOut(*b.at(k), shown[k], hidden[k], false, false);
  for (std::size_t k : {std::size_t{0}, std::size_t{3}}) sendOut(*b.at(k), shown[k], hidden[k], true, false);
}

void slideLevelSelectButton(AnimasyonScript& a, std::size_t k, Vec2 slot) {
  tween::moveLocal(*a.levelSelectButonlar.at(k), {slot.x, slot.y, 0}, kLevelSelectSlide, Ease(a.butonlarAnim));
}

// Both screens glide sideways together by one screen width.
void slideScreens(AnimasyonScript& a, float dx, double seconds) {
  // The target is counted from where the screens stand now, so one slide must end before the next
  // begins, or the two screens would stop off their places.
  GameObject& main = *a.mainMenu;
  GameObject& select = *a.levelSecme;
  tween::moveX(main, main.position().x + dx, seconds);
  tween::moveX(select, select.position().x + dx, seconds);
}

}  // namespace

void AnimasyonScript::menuFirstFrame() {
  GameObject& select = *levelSecme;
  Vec3 p = select.position();
  // Level select waits one screen width to the right. Later slides move both screens by that same
  // width, which brings one into view as the other leaves.
  select.setPosition({p.x + screenWidth(*this), p.y, p.z});

  if (engine().prefs().getInt("aciksahne") != 0) {
    acikSahne = sahne::levelselect;
    // Set before the entrance starts, so that a switch asked for meanwhile is ignored.
    isSwiping = true;
    startRoutine(ilkLevelSelectAcilisAnimasyonu(), "ilkLevelSelectAcilisAnimasyonu");
  } else {
    acikSahne = sahne::mainscreen;
    isSwiping = true;
    startRoutine(ilkMenuAcilisAnimasyonu(), "ilkMenuAcilisAnimasyonu");
  }

  GameObject& glasses = *buyutecler;
  glasses.setLocalScale({1.2f, 1.2f, 0});
  Vec3 g = glasses.position();
  // With the glasses drawn at y 600, they start at 500 and rise back to 600 in 2 s while shrinking
  // from 1.2 to full size.
  const float lowered = g.y / 1.2f;
  glasses.setPosition({g.x, lowered, g.z});
  tween::moveY(glasses, lowered * 1.2f, 2);
  tween::scale(glasses, {1, 1, 0}, 2);
}

// True brings the main buttons in, false sends them out. Either routine clears isSwiping when it
// ends.
void AnimasyonScript::menuAnimasyonlari(bool duz) {
  isSwiping = true;
  if (duz)
    startRoutine(mainButonlariYukariKaydir(), "mainButonlariYukariKaydir");
  else
    startRoutine(mainButonlariAsagiKaydir(), "mainButonlariAsagiKaydir");
}

// Works as menuAnimasyonlari does, for the level-select buttons.
void AnimasyonScript::levelSelectAnimasyonlari(bool duz) {
  isSwiping = true;
  if (duz)
    startRoutine(levelSelectButonlariYukariKaydir(), "levelSelectButonlariYukariKaydir");
  else
    startRoutine(levelSelectButonlariAsagiKaydir(), "levelSelectButonlariAsagiKaydir");
}

void AnimasyonScript::sahnelerArasiGecis() {
  // A press while the flag is set changes nothing; otherwise acikSahne tells which screen to
  // leave.
  if (!isSwiping) {
    if (acikSahne == sahne::levelselect)
      startRoutine(mainMenuAc(), "mainMenuAc");
    else
      startRoutine(levelSelectAc(), "levelSelectAc");
  }
  isSwiping = true;
}

// This entrance and the next differ only in how long isSwiping stays set after the last button has
// started.
Routine AnimasyonScript::ilkMenuAcilisAnimasyonu() { return slideMainButtonsIn(0.5); }

Routine AnimasyonScript::mainButonlariYukariKaydir() { return slideMainButtonsIn(2.2); }

Routine AnimasyonScript::slideMainButtonsIn(double finalWait) {
  // The buttons go out of view before the waits, so they do not stand in their shown places until
  // their turn comes.
  prepareMainButtons(*this);
  co_await endOfFrame();
  co_await realSeconds(0.3);
  for (std::size_t i = 0; i < Mainbutonlar.size(); ++i) {
    slideMainButton(*this, *Mainbutonlar[i], MainLevelButtonsFirstPos.at(i));
    co_await realSeconds(MainButonlarArasi_gecenSure);
  }
  tween::moveLocal(*settingsButton, {MainLevelButtonsFirstPos[3].x, MainLevelButtonsFirstPos[3].y, 0}, 0.75,
                   Ease(mainbutonlarAnim));
  co_await realSeconds(finalWait);
  isSwiping = false;
}

Routine AnimasyonScript::mainButonlariAsagiKaydir() {
  co_await endOfFrame();
  tween::scale(*titleGraphic, {0, 0, 0}, 0.3);
  co_await realSeconds(0.2);
  for (std::size_t i = 0; i < Mainbutonlar.size(); ++i) {
    // The hidden places were recorded by prepareMainButtons, so an entrance must have run before
    // this exit.
    slideMainButton(*this, *Mainbutonlar[i], MainLevelButtonsLastPos.at(i));
    co_await realSeconds(MainButonlarArasi_gecenSure);
  }
  tween::moveLocal(*settingsButton, {MainLevelButtonsLastPos[3].x, MainLevelButtonsLastPos[3].y, 0}, 0.55,
                   Ease(mainbutonlarAnim));
  co_await realSeconds(1.3);
  isSwiping = false;
}

Routine AnimasyonScript::ilkLevelSelectAcilisAnimasyonu() {
  // The remembered screen opens in place at once; the main screen waits off to the left.
  slideScreens(*this, -screenWidth(*this), 0);
  levelSecme->setActive(true);
  prepareLevelSelectButtons(*this);
  co_await realSeconds(0.3);
  // Slides start at about 0.3, 0.45 and 0.6 s, button 3 follows at 0.75 s, and the flag clears at
  // about 1.55 s.
  for (std::size_t k : {std::size_t{1}, std::size_t{2}, std::size_t{0}}) {
    slideLevelSelectButton(*this, k, LevelSelectButtonsFirstPositions[k]);
    co_await realSeconds(kLevelSelectGap);
  }
  slideLevelSelectButton(*this, 3, LevelSelectButtonsFirstPositions[3]);
  co_await realSeconds(0.8);
  isSwiping = false;
}

Routine AnimasyonScript::levelSelectButonlariYukariKaydir() {
  prepareLevelSelectButtons(*this);
  co_await realSeconds(0.3);
  // Here button 3 goes before button 0, unlike in the opening entrance. The last slide starts at
  // about 0.75 s and the flag clears at about 2.95 s.
  for (std::size_t k : {std::size_t{1}, std::size_t{2}, std::size_t{3}}) {
    slideLevelSelectButton(*this, k, LevelSelectButtonsFirstPositions[k]);
    co_await realSeconds(kLevelSelectGap);
  }
  slideLevelSelectButton(*this, 0, LevelSelectButtonsFirstPositions[0]);
  co_await realSeconds(2.2);
  isSwiping = false;
}

Routine AnimasyonScript::levelSelectButonlariAsagiKaydir() {
  for (std::size_t k : {std::size_t{1}, std::size_t{2}, std::size_t{3}}) {
    // Relies on the hidden places recorded by either level-select entrance.
    slideLevelSelectButton(*this, k, LevelSelectButtonsLastPositions[k]);
    co_await realSeconds(kLevelSelectGap);
  }
  slideLevelSelectButton(*this, 0, LevelSelectButtonsLastPositions[0]);
  co_await realSeconds(2.2);
  isSwiping = false;
}

Routine AnimasyonScript::levelSelectAc() {
  // Stored before the animation, so leaving halfway through still reopens on the new screen.
  engine().prefs().setInt("aciksahne", 1);
  acikSahne = sahne::levelselect;
  menuAnimasyonlari(false);
  // The main buttons get a second to move out before the screens glide.
  co_await realSeconds(1);
  // The buttons' entrance is started before the screen is turned on, since it first sends them out
  // of view.
  levelSelectAnimasyonlari(true);
  slideScreens(*this, -screenWidth(*this), 0.3);
  levelSecme->setActive(true);
}

Routine AnimasyonScript::mainMenuAc() {
  engine().prefs().setInt("aciksahne", 0);
  acikSahne = sahne::mainscreen;
  levelSelectAnimasyonlari(false);
  // The last level-select button starts out at about 0.45 s and needs 0.3 s, so the glide begins
  // while it is still leaving.
  co_await realSeconds(0.6);
  menuAnimasyonlari(true);
  // The opposite of levelSelectAc's glide: both screens go right, and level select stays active
  // out of view.
  slideScreens(*this, screenWidth(*this), 0.3);
}

}  // namespace fark::game
