// The class's first frame and its level-scene half: the bars' entrance, popups and end menus.
#include "game/menu/MenuAnimations.h"

#include "platform/Engine.h"
#include "platform/Trace.h"
#include "platform/Tween.h"
#include "platform/ui/Image.h"

namespace fark::game {

// onCreate() overwrites this, so it refers to the instance created last.
Ref<MenuAnimations> MenuAnimations::instance;

namespace {

// Shared by the dark background's fade and the popups' moves, so the two start and finish
// together.
constexpr double kPopupSeconds = 0.5;

void traceMove(const GameObject& obj, const char* move) {
  Trace::get().event("menu", {{"object", obj.name()}, {"move", move}});
}

}  // namespace

void MenuAnimations::onCreate() { instance = this; }

// Popups are parked in both kinds of scene. The level scene stops after that, and its bars stay
// where they are until dropTopBarIn() is called.
void MenuAnimations::onFirstFrame() {
  popupSetup();
  if (!inMenuScene) return;
  menuFirstFrame();
}

// Parks the popups above the screen and records both ends of their travel. A popup 1000 high on a
// 1920-high screen waits at y = 1000 * 1.2 + 1920 = 3120.
void MenuAnimations::popupSetup() {
  float H = static_cast<float>(engine().screenHeight());
  if (GameObject* popup = popupMenu.tryGet()) {
    Vec3 p = popup->position();
    // Read before the popup is moved, because every way down, the end menus' included, finishes at
    // this place.
    popupShown = p.xy();
    float h1 = popup->size().y;
    popup->setPosition({p.x, h1 * 1.2f + H, 0});
    popup->setActive(true);
    popupHidden = popup->position().xy();
  }
  if (GameObject* second = popupMenu2.tryGet()) {
    // The second popup takes its x and its waiting height from the first, so it needs popupMenu to
    // be set too.
    GameObject& first = popupMenu.get();
    second->setPosition({first.position().x, first.size().y * 1.2f + H, 0});
    second->setActive(true);
  }
}

// --- the bars' entrance -----------------------------------------------------------------

void MenuAnimations::dropTopBarIn() {
  // Shown places are recorded by the first entrance after the layout and kept for the scene's
  // life; a later entrance replays the same moves.
  const float H = static_cast<float>(engine().screenHeight());
  // The groups share one slot array, each from its own first slot. A fourth top-bar item would
  // land in slot 3, which belongs to the bottom bar; at() throws only past slot 9.
  auto hide = [this, H](std::vector<Ref<GameObject>>& group, int firstSlot, bool above) {
    for (std::size_t k = 0; k < group.size(); ++k) {
      GameObject& o = group[k].get();
      std::size_t slot = static_cast<std::size_t>(firstSlot) + k;
      Vec3 p = o.position();
      if (isEmpty(barSlotsShown.at(slot))) barSlotsShown.at(slot) = p.xy();
      // Wholly outside the real screen, whatever its height.
      float h = o.size().y;
      // With h = 200 on a 1920-high screen, an item waits at y 2160 above or -240 below.
      o.setPosition({p.x, above ? h * 1.2f + H : -1.2f * h, 0});
      if (isEmpty(barSlotsHidden.at(slot))) barSlotsHidden.at(slot) = o.position().xy();
    }
  };
  // All three groups leave the view now, although only the top bar starts moving; the others would
  // otherwise stand in place until their turn.
  hide(topBarItems, 0, true);
  hide(bottomBarItems, 3, false);
  hide(starRow, 5, false);
  startRoutine(slideGroupIn(topBarItems, 0, 0.6, 0.15, Next::Bottom, "down"), "slideGroupIn");
}

void MenuAnimations::raiseBottomBarIn() {
  startRoutine(slideGroupIn(bottomBarItems, 3, 0.6, 0.15, Next::Stars, "up"), "slideGroupIn");
}

void MenuAnimations::raiseStarRowIn() {
  startRoutine(slideGroupIn(starRow, 5, 0.2, 0.08, Next::None, "up"), "slideGroupIn");
}

Routine MenuAnimations::slideGroupIn(std::vector<Ref<GameObject>> group, int firstSlot, double tweenSeconds,
                                   double gap, Next next, const char* move) {
  for (std::size_t i = 0; i < group.size(); ++i) {
    co_await endOfFrame();
    Vec2 shown = barSlotsShown.at(static_cast<std::size_t>(firstSlot) + i);
    moveMenu(group[i].get(), {shown.x, shown.y, 0}, move, tweenSeconds);
    co_await realSeconds(gap);
  }
  // An empty group skips the loop and comes straight here, so the chain still reaches the groups
  // after it.
  if (next == Next::Bottom) raiseBottomBarIn();
  if (next == Next::Stars) raiseStarRowIn();
}

// --- popups and end menus ----------------------------------------------------------------

void MenuAnimations::moveMenu(GameObject& menu, Vec3 target, const char* move, double seconds) {
  traceMove(menu, move);
  tween::move(menu, target, seconds);
}

// Touches are caught from the first moment of the fade, not only once the background is dark.
void MenuAnimations::showDark() {
  Image& dark = darkBackground->require<Image>();
  dark.setAlpha(0);
  dark.catchesTouches = true;
  darkBackground->setActive(true);
  tween::fade(dark, 0.5f, kPopupSeconds);
}

// Touches are let through as soon as the fade starts. The object stays active at alpha 0
// afterwards.
void MenuAnimations::hideDark() {
  Image& dark = darkBackground->require<Image>();
  dark.catchesTouches = false;
  darkBackground->setActive(true);
  tween::fade(dark, 0, kPopupSeconds);
}

Vec3 MenuAnimations::hiddenPopupPlace() const {
  // Above the real screen, whatever its height: above 1920 alone would leave a taken-up menu
  // in view on taller screens.
  float H = static_cast<float>(engine().screenHeight());
  return {popupShown.x, popupMenu->size().y * 1.2f + H, 0};
}

void MenuAnimations::bringPopupDown() {
  showDark();
  // Entered before the move starts, so isDown() is already true on the way down.
  popupsDown_.insert(&popupMenu.get());
  moveMenu(popupMenu.get(), {popupShown.x, popupShown.y, 0}, "down", kPopupSeconds);
}

void MenuAnimations::bringPopup2Down() {
  showDark();
  popupsDown_.insert(&popupMenu2.get());
  moveMenu(popupMenu2.get(), {popupShown.x, popupShown.y, 0}, "down", kPopupSeconds);
}

void MenuAnimations::bringEndMenuDown(GameObject& endMenu) {
  // popupSetup() does not park end menus, so each is put at the recorded waiting place before it
  // is made active. This relies on popupSetup() having filled popupHidden.
  endMenu.setPosition({popupHidden.x, popupHidden.y, 0});
  showDark();
  endMenu.setActive(true);
  endMenusDown_.insert(&endMenu);
  moveMenu(endMenu, {popupShown.x, popupShown.y, 0}, "down", kPopupSeconds);
}

void MenuAnimations::sendPopupUp() {
  hideDark();
  // Removed before the move starts, so isDown() turns false while the popup is still in view.
  popupsDown_.erase(&popupMenu.get());
  moveMenu(popupMenu.get(), hiddenPopupPlace(), "up", kPopupSeconds);
}

void MenuAnimations::sendPopup2Up() {
  hideDark();
  popupsDown_.erase(&popupMenu2.get());
  moveMenu(popupMenu2.get(), hiddenPopupPlace(), "up", kPopupSeconds);
}

void MenuAnimations::sendEndMenuUp(GameObject& endMenu) {
  hideDark();
  endMenu.setActive(true);
  endMenusDown_.erase(&endMenu);
  moveMenu(endMenu, hiddenPopupPlace(), "up", kPopupSeconds);
}

}  // namespace fark::game
