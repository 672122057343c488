// The class's first frame and its level-scene half: the bars' entrance, popups and end menus.
#include "game/menu/AnimasyonScript.h"

#include "platform/Engine.h"
#include "platform/Trace.h"
#include "platform/Tween.h"
#include "platform/ui/Image.h"

namespace fark::game {

Ref<AnimasyonScript> AnimasyonScript::instance;

namespace {

// Shared by the popup moves and the dark layer's fades, so that both end together.
constexpr double kPopupSeconds = 0.5;

void traceMove(const GameObject& obj, const char* move) {
  Trace::get().event("menu", {{"object", obj.name()}, {"move", move}});
}

}  // namespace

void AnimasyonScript::onCreate() { instance = this; }

void AnimasyonScript::onFirstFrame() {
  popupSetup();
  // The popup places are needed in either kind of scene; what follows is for the menu scene alone.
  if (!mainmenu_mu) return;
  menuFirstFrame();
}

// Takes the place where the scene drew the popup as its shown place, then parks it above the
// screen. On a screen 1920 high, a popup 1000 high goes to y = 1000 * 1.2 + 1920 = 3120. The popup
// moves below read both recorded places, so this has to run before them.
void AnimasyonScript::popupSetup() {
  float H = static_cast<float>(engine().screenHeight());
  if (GameObject* popup = popupMenu.tryGet()) {
    Vec3 p = popup->position();
    // Must be read before the popup is moved, or the shown place would be lost.
    popUpsFirstPosition = p.xy();
    float h1 = popup->size().y;
    popup->setPosition({p.x, h1 * 1.2f + H, 0});
    popup->setActive(true);
    popUpsLastPosition = popup->position().xy();
  }
  if (GameObject* second = popupMenu2.tryGet()) {
    GameObject& first = popupMenu.get();
    // The first popup has already been parked, but only its y changed, so its x is still the shown
    // one.
    second->setPosition({first.position().x, first.size().y * 1.2f + H, 0});
    second->setActive(true);
  }
}

// --- the bars' entrance -----------------------------------------------------------------

void AnimasyonScript::inGame_UsttekiUI() {
  // Shown places are recorded by the first entrance after the layout and kept for the scene's
  // life; a later entrance replays the same moves.
  auto hide = [this](std::vector<Ref<GameObject>>& group, int firstSlot, bool above) {
    for (std::size_t k = 0; k < group.size(); ++k) {
      GameObject& o = group[k].get();
      std::size_t slot = static_cast<std::size_t>(firstSlot) + k;
      Vec3 p = o.position();
      if (isEmpty(inGameButtonsFirstPos.at(slot))) inGameButtonsFirstPos.at(slot) = p.xy();
      float h = o.size().y;
      // A button 200 high waits at y = 240 + 1920 = 2160 above, or at -240 below.
      o.setPosition({p.x, above ? h * 1.2f + 1920 : -1.2f * h, 0});
      if (isEmpty(inGameButtonsLastPos.at(slot))) inGameButtonsLastPos.at(slot) = o.position().xy();
    }
  };
  // The groups share one slot list: the upper group has slots 0 to 2, the next 3 and 4, the stars
  // 5 onwards. A longer group would run into its neighbour's slots.
  hide(usttekiUI, 0, true);
  hide(level_ve_hint, 3, false);
  hide(alttaki_yildizlar, 5, false);
  // All three groups are hidden by now, but only the upper one starts here; the others follow in a
  // chain through altaIndir.
  startRoutine(altaIndir(usttekiUI, 0, 0.6, 0.15, Next::Bottom, "down"), "altaIndir");
}

void AnimasyonScript::inGame_AlttakiUI() {
  startRoutine(altaIndir(level_ve_hint, 3, 0.6, 0.15, Next::Stars, "up"), "altaIndir");
}

void AnimasyonScript::alttakiYildizlarUI() {
  startRoutine(altaIndir(alttaki_yildizlar, 5, 0.2, 0.08, Next::None, "up"), "altaIndir");
}

// Sends the buttons of one group to their recorded places one after another, then starts the group
// chosen by next. The group is passed by value, so the routine keeps its own copy across the
// waits. With a 0.6 s tween and a 0.15 s gap, neighbours overlap in motion.
Routine AnimasyonScript::altaIndir(std::vector<Ref<GameObject>> group, int firstSlot, double tweenSeconds,
                                   double gap, Next next, const char* move) {
  for (std::size_t i = 0; i < group.size(); ++i) {
    co_await endOfFrame();
    Vec2 shown = inGameButtonsFirstPos.at(static_cast<std::size_t>(firstSlot) + i);
    moveMenu(group[i].get(), {shown.x, shown.y, 0}, move, tweenSeconds);
    co_await realSeconds(gap);
  }
  if (next == Next::Bottom) inGame_AlttakiUI();
  if (next == Next::Stars) alttakiYildizlarUI();
}

// --- popups and end menus ----------------------------------------------------------------

void AnimasyonScript::moveMenu(GameObject& menu, Vec3 target, const char* move, double seconds) {
  traceMove(menu, move);
  tween::move(menu, target, seconds);
}

void AnimasyonScript::showDark() {
  Image& dark = karanlikArkaplan->require<Image>();
  dark.setAlpha(0);
  // Touches are caught from the start of the fade, not from its end.
  dark.catchesTouches = true;
  karanlikArkaplan->setActive(true);
  tween::fade(dark, 0.5f, kPopupSeconds);
}

void AnimasyonScript::hideDark() {
  Image& dark = karanlikArkaplan->require<Image>();
  // Touches pass through as soon as the fade out begins; the object itself is left active at alpha
  // 0.
  dark.catchesTouches = false;
  karanlikArkaplan->setActive(true);
  tween::fade(dark, 0, kPopupSeconds);
}

Vec3 AnimasyonScript::hiddenPopupPlace() const {
  // Above the real screen, whatever its height: above 1920 alone would leave a taken-up menu
  // in view on taller screens.
  float H = static_cast<float>(engine().screenHeight());
  return {popUpsFirstPosition.x, popupMenu->size().y * 1.2f + H, 0};
}

void AnimasyonScript::popupMenuYukardanIndir() {
  showDark();
  // A popup counts as down from the start of its move, and as up again from the start of the move
  // back.
  popupsDown_.insert(&popupMenu.get());
  moveMenu(popupMenu.get(), {popUpsFirstPosition.x, popUpsFirstPosition.y, 0}, "down", kPopupSeconds);
}

void AnimasyonScript::popupMenu2YukardanIndir() {
  showDark();
  popupsDown_.insert(&popupMenu2.get());
  // The second popup comes down to the first one's shown place.
  moveMenu(popupMenu2.get(), {popUpsFirstPosition.x, popUpsFirstPosition.y, 0}, "down", kPopupSeconds);
}

void AnimasyonScript::winLose_Menu_Asagi_Indir(GameObject& winLoseMenu) {
  // popupSetup does not park the end menus, so each is put above the screen here before it is
  // turned on.
  winLoseMenu.setPosition({popUpsLastPosition.x, popUpsLastPosition.y, 0});
  showDark();
  winLoseMenu.setActive(true);
  endMenusDown_.insert(&winLoseMenu);
  moveMenu(winLoseMenu, {popUpsFirstPosition.x, popUpsFirstPosition.y, 0}, "down", kPopupSeconds);
}

void AnimasyonScript::popupMenuYukariCikar() {
  hideDark();
  popupsDown_.erase(&popupMenu.get());
  moveMenu(popupMenu.get(), hiddenPopupPlace(), "up", kPopupSeconds);
}

void AnimasyonScript::popupMenu2YukariCikar() {
  hideDark();
  popupsDown_.erase(&popupMenu2.get());
  moveMenu(popupMenu2.get(), hiddenPopupPlace(), "up", kPopupSeconds);
}

void AnimasyonScript::winLose_Menu_YukariCikar(GameObject& winLoseMenu) {
  hideDark();
  winLoseMenu.setActive(true);
  endMenusDown_.erase(&winLoseMenu);
  moveMenu(winLoseMenu, hiddenPopupPlace(), "up", kPopupSeconds);
}

}  // namespace fark::game
