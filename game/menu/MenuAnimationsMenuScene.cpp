// The menu-scene half of MenuAnimations: opening on the remembered screen, sliding the main
// and level-select buttons in and out, and the sideways switch between the two screens.
// Buttons move in local positions of the 1920-unit layout; screens and the magnifying glasses
// in world positions. Waits are real time, so nothing here depends on the game-time scale.
#include <cmath>

#include "game/progress/StoredKeys.h"
#include "game/menu/MenuAnimations.h"
#include "platform/Engine.h"
#include "platform/Tween.h"

namespace fark::game {

namespace {

// The distance the main buttons' travel time is given for.
constexpr float kMainTravel = 1297;
constexpr double kLevelSelectSlide = 0.3;
// Half of kLevelSelectSlide, so the next button sets off when the one before it is halfway through
// its time.
constexpr double kLevelSelectGap = 0.15;

float screenWidth(const MenuAnimations& a) { return static_cast<float>(a.engine().screenWidth()); }

// Just outside the 1920-unit layout, whatever the button's height.
float belowLayout(const GameObject& o) { return -(960 + 0.6f * o.size().y); }
// A button 200 units high waits at y = 960 + 120 = 1080; if its position is its centre, its near
// edge is 20 units outside the layout.
float aboveLayout(const GameObject& o) { return 960 + 0.6f * o.size().y; }

// Records a button's shown place (once), sends it out of view, and records where it waits.
void sendOut(GameObject& o, Vec2& shownSlot, Vec2& hiddenSlot, bool above, bool keepCurrentX) {
  Vec3 p = o.localPosition();
  // This has to come before the move below. Only the first call saves the place the scene gave the
  // button; on a later entrance the button comes from its hidden place, which must not be saved as
  // the shown one.
  if (MenuAnimations::isEmpty(shownSlot)) shownSlot = p.xy();
  const float x = keepCurrentX ? p.x : shownSlot.x;
  o.setLocalPosition({x, above ? aboveLayout(o) : belowLayout(o), 0});
  if (MenuAnimations::isEmpty(hiddenSlot)) hiddenSlot = o.localPosition().xy();
}

void prepareMainButtons(MenuAnimations& a) {
  // A main button's index is also its slot, so a fourth button would share slot 3 with the
  // settings button.
  for (std::size_t j = 0; j < a.mainButtons.size(); ++j)
    sendOut(*a.mainButtons[j], a.mainButtonsShown.at(j), a.mainButtonsHidden.at(j), false, false);
  sendOut(*a.settingsButton, a.mainButtonsShown[3], a.mainButtonsHidden[3], true, true);
  GameObject& title = *a.titleGraphic;
  title.setLocalScale({0, 0, 0});
  tween::scale(title, {1, 1, 0}, 1, EaseKind::OutBack);
}

// A main button's time is proportional to how far it has to go.
void slideMainButton(MenuAnimations& a, GameObject& b, Vec2 slot) {
  // With mainButtonSeconds at 1, a way of 1297 units takes 1 second and one of 648.5 takes half a
  // second, so near and far buttons keep the same average speed.
  const double seconds = a.mainButtonSeconds * std::fabs(b.localPosition().y - slot.y) / kMainTravel;
  tween::moveLocal(b, {slot.x, slot.y, 0}, seconds, Ease(a.mainButtonCurve));
}

void prepareLevelSelectButtons(MenuAnimations& a) {
  auto& b = a.levelSelectButtons;
  auto& shown = a.levelSelectButtonsShown;
  auto& hidden = a.levelSelectButtonsHidden;
  for (std::size_t k : {std::size_t{1}, std::size_t{2}}) sendOut(*b.at(k), shown[k], hidden[k], false, false);
  for (std::size_t k : {std::size_t{0}, std::size_t{3}}) sendOut(*b.at(k), shown[k], hidden[k], true, false);
}

void slideLevelSelectButton(MenuAnimations& a, std::size_t k, Vec2 slot) {
  // The time is fixed whatever the distance, unlike the main buttons' time, which keeps the
  // overlap set by kLevelSelectGap the same for near and far buttons.
  tween::moveLocal(*a.levelSelectButtons.at(k), {slot.x, slot.y, 0}, kLevelSelectSlide, Ease(a.buttonCurve));
}

// Both screens glide sideways together by one screen width.
void slideScreens(MenuAnimations& a, float dx, double seconds) {
  GameObject& main = *a.mainMenu;
  GameObject& select = *a.levelSelect;
  // Both targets are counted from where the screens stand now, so a call during an earlier slide
  // would leave them short of their places. With a width of 1080, a dx of -1080 takes the main
  // screen from 0 to -1080 and level selection from 1080 to 0.
  tween::moveX(main, main.position().x + dx, seconds);
  tween::moveX(select, select.position().x + dx, seconds);
}

}  // namespace

void MenuAnimations::menuFirstFrame() {
  GameObject& select = *levelSelect;
  Vec3 p = select.position();
  // Level selection is parked one width to the right before either opening routine starts, because
  // slideScreens only shifts both screens by the same amount and relies on this distance between
  // them.
  select.setPosition({p.x + screenWidth(*this), p.y, p.z});

  if (engine().prefs().getInt(StoredKeys::kOpenScreen) != 0) {
    openScreen = Screen::LevelSelect;
    // Raised before the routine starts, so toggleScreens refuses a switch until the entrance
    // lowers it at its end.
    isSwiping = true;
    startRoutine(openLevelSelectFirst(), "openLevelSelectFirst");
  } else {
    openScreen = Screen::Main;
    isSwiping = true;
    startRoutine(openMainScreenFirst(), "openMainScreenFirst");
  }

  GameObject& glasses = *magnifiers;
  glasses.setLocalScale({1.2f, 1.2f, 0});
  Vec3 g = glasses.position();
  // Glasses placed at y = 1200 start at 1000 and rise back to 1000 * 1.2 = 1200, in the same 2
  // seconds in which they shrink from 1.2 to full size.
  const float lowered = g.y / 1.2f;
  glasses.setPosition({g.x, lowered, g.z});
  tween::moveY(glasses, lowered * 1.2f, 2);
  tween::scale(glasses, {1, 1, 0}, 2);
}

void MenuAnimations::animateMainScreen(bool forward) {
  isSwiping = true;
  if (forward)
    startRoutine(slideMainButtonsUp(), "slideMainButtonsUp");
  else
    startRoutine(slideMainButtonsDown(), "slideMainButtonsDown");
}

void MenuAnimations::animateLevelSelect(bool forward) {
  isSwiping = true;
  if (forward)
    startRoutine(slideLevelSelectButtonsUp(), "slideLevelSelectButtonsUp");
  else
    startRoutine(slideLevelSelectButtonsDown(), "slideLevelSelectButtonsDown");
}

void MenuAnimations::toggleScreens() {
  // A tap while the flag is up is dropped, not kept for later. The opening routines don't lower
  // the flag themselves; the button slides they start do.
  if (!isSwiping) {
    if (openScreen == Screen::LevelSelect)
      startRoutine(openMainMenu(), "openMainMenu");
    else
      startRoutine(openLevelSelect(), "openLevelSelect");
  }
  isSwiping = true;
}

Routine MenuAnimations::openMainScreenFirst() { return slideMainButtonsIn(0.5); }

Routine MenuAnimations::slideMainButtonsUp() { return slideMainButtonsIn(2.2); }

Routine MenuAnimations::slideMainButtonsIn(double finalWait) {
  // Fills the empty slots on first use, so it must run before the loop reads mainButtonsShown.
  prepareMainButtons(*this);
  co_await endOfFrame();
  co_await realSeconds(0.3);
  for (std::size_t i = 0; i < mainButtons.size(); ++i) {
    slideMainButton(*this, *mainButtons[i], mainButtonsShown.at(i));
    co_await realSeconds(mainButtonGap);
  }
  tween::moveLocal(*settingsButton, {mainButtonsShown[3].x, mainButtonsShown[3].y, 0}, 0.75,
                   Ease(mainButtonCurve));
  // With three buttons and a gap of 0.1, the flag falls about 0.3 + 0.3 + 0.5 = 1.1 seconds after
  // the start on first opening, and after about 2.8 on a return.
  co_await realSeconds(finalWait);
  isSwiping = false;
}

Routine MenuAnimations::slideMainButtonsDown() {
  co_await endOfFrame();
  // The title is left at scale 0, and prepareMainButtons grows it again on the next entrance.
  tween::scale(*titleGraphic, {0, 0, 0}, 0.3);
  co_await realSeconds(0.2);
  for (std::size_t i = 0; i < mainButtons.size(); ++i) {
    // Needs an earlier entrance: until prepareMainButtons has filled them, the hidden slots are
    // (0, 0), the middle of the layout.
    slideMainButton(*this, *mainButtons[i], mainButtonsHidden.at(i));
    co_await realSeconds(mainButtonGap);
  }
  tween::moveLocal(*settingsButton, {mainButtonsHidden[3].x, mainButtonsHidden[3].y, 0}, 0.55,
                   Ease(mainButtonCurve));
  co_await realSeconds(1.3);
  isSwiping = false;
}

Routine MenuAnimations::openLevelSelectFirst() {
  // The remembered screen opens in place at once; the main screen waits off to the left.
  slideScreens(*this, -screenWidth(*this), 0);
  levelSelect->setActive(true);
  prepareLevelSelectButtons(*this);
  co_await realSeconds(0.3);
  for (std::size_t k : {std::size_t{1}, std::size_t{2}, std::size_t{0}}) {
    slideLevelSelectButton(*this, k, levelSelectButtonsShown[k]);
    co_await realSeconds(kLevelSelectGap);
  }
  // The last button stands outside the loop so that no gap follows it; the 0.8 seconds below count
  // from its start and cover its 0.3 seconds of travel.
  slideLevelSelectButton(*this, 3, levelSelectButtonsShown[3]);
  co_await realSeconds(0.8);
  isSwiping = false;
}

Routine MenuAnimations::slideLevelSelectButtonsUp() {
  prepareLevelSelectButtons(*this);
  co_await realSeconds(0.3);
  // The two lower buttons lead as on first opening, but here 3 follows them and 0 closes.
  for (std::size_t k : {std::size_t{1}, std::size_t{2}, std::size_t{3}}) {
    slideLevelSelectButton(*this, k, levelSelectButtonsShown[k]);
    co_await realSeconds(kLevelSelectGap);
  }
  slideLevelSelectButton(*this, 0, levelSelectButtonsShown[0]);
  co_await realSeconds(2.2);
  isSwiping = false;
}

Routine MenuAnimations::slideLevelSelectButtonsDown() {
  for (std::size_t k : {std::size_t{1}, std::size_t{2}, std::size_t{3}}) {
    // As with the main buttons, the hidden slots come from an entrance, which has to run first.
    slideLevelSelectButton(*this, k, levelSelectButtonsHidden[k]);
    co_await realSeconds(kLevelSelectGap);
  }
  slideLevelSelectButton(*this, 0, levelSelectButtonsHidden[0]);
  co_await realSeconds(2.2);
  isSwiping = false;
}

Routine MenuAnimations::openLevelSelect() {
  // Stored before the first wait, so a menu scene opened again in the middle of the switch already
  // starts on the new screen.
  engine().prefs().setInt(StoredKeys::kOpenScreen, 1);
  openScreen = Screen::LevelSelect;
  animateMainScreen(false);
  co_await realSeconds(1);
  animateLevelSelect(true);
  // The glide takes 0.3 seconds, as long as slideLevelSelectButtonsUp waits before its first
  // button, so the buttons start to come in about when their screen arrives.
  slideScreens(*this, -screenWidth(*this), 0.3);
  levelSelect->setActive(true);
}

Routine MenuAnimations::openMainMenu() {
  engine().prefs().setInt(StoredKeys::kOpenScreen, 0);
  openScreen = Screen::Main;
  animateLevelSelect(false);
  // The level buttons leave at 0, 0.15, 0.3 and 0.45 seconds, so the last one is still on its way
  // when the screens begin to glide.
  co_await realSeconds(0.6);
  animateMainScreen(true);
  // The opposite shift to openLevelSelect's, which puts both screens back where menuFirstFrame
  // left them.
  slideScreens(*this, screenWidth(*this), 0.3);
}

}  // namespace fark::game
