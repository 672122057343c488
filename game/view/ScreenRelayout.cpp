#include "game/view/ScreenRelayout.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "game/menu/MenuAnimations.h"
#include "game/view/PictureLayout.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Trace.h"
#include "platform/TweenRunner.h"
#include "platform/services/AdOverlay.h"
#include "platform/services/ReviewDialog.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Notice.h"

namespace fark::game {

namespace {

// Live object → the same object in the scene built for the new screen.
using Counterparts = std::map<const GameObject*, const GameObject*>;

// The end menus of the level scene: they come down to where the pause popup shows.
const char* const kEndMenus[] = {"Winmenu", "GameOverMenu", "GameEndMenu"};

bool closeTo(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 0.5f && std::fabs(a.y - b.y) < 0.5f; }

// Children are matched by name and by their place among siblings of the same name, so two
// "Icon"s of one button each find their own; an object made while the game ran (a level
// button, a flying star) has no counterpart and keeps its place in its parent.
void pair(const GameObject& live, const GameObject& fresh, Counterparts& out) {
  out[&live] = &fresh;
  std::map<std::string, int> seenLive;
  std::map<std::pair<std::string, int>, const GameObject*> freshByName;
  std::map<std::string, int> seenFresh;
  for (auto& c : fresh.children()) freshByName[{c->name(), seenFresh[c->name()]++}] = c.get();
  for (auto& c : live.children()) {
    auto it = freshByName.find({c->name(), seenLive[c->name()]++});
    if (it != freshByName.end()) pair(*c, *it->second, out);
  }
}

// Interface objects take the new places, scales and sizes, except while the game itself moves
// them: the animations' owners put those right below.
void copyPlaces(Engine& e, GameObject& live, const Counterparts& fresh, bool interface) {
  auto it = fresh.find(&live);
  if (it == fresh.end()) return;
  const GameObject& f = *it->second;
  interface = interface || live.get<Canvas>() != nullptr;
  if (interface) {
    // A moving or pulsing object keeps its way there; its size is the new screen's at once.
    if (!e.tweens().isTweening(&live)) {
      live.setLocalPosition(f.localPosition());
      live.setLocalScale(f.localScale());
    }
    if (f.hasRect()) live.setSize(f.size());
  }
  // The flying stars' camera stands over the screen's middle and spans its height.
  if (Camera* cam = live.get<Camera>(); cam && cam->layerMask == 0) {
    if (const Camera* fc = f.get<Camera>()) {
      live.setLocalPosition(f.localPosition());
      cam->orthographicSize = fc->orthographicSize;
      cam->viewport = fc->viewport;
    }
  }
  for (auto& c : live.children()) copyPlaces(e, *c, fresh, interface);
}

const GameObject* counterpart(const Counterparts& fresh, const GameObject* live) {
  auto it = fresh.find(live);
  return it == fresh.end() ? nullptr : it->second;
}

// --- the level scene -------------------------------------------------------------------------

void placeBarItems(Engine& e, MenuAnimations& a, const Counterparts& fresh) {
  const float H = static_cast<float>(e.screenHeight());
  std::size_t slot = 0;
  auto group = [&](std::vector<Ref<GameObject>>& items, bool above) {
    for (auto& item : items) {
      std::size_t k = slot++;
      GameObject* o = item.tryGet();
      const GameObject* f = counterpart(fresh, o);
      // Before the entrance nothing is recorded: the first layout records the new places.
      if (!o || !f || MenuAnimations::isEmpty(a.barSlotsShown.at(k))) continue;
      bool waiting = !e.tweens().isTweening(o) && closeTo(o->position().xy(), a.barSlotsHidden.at(k));
      Vec2 shown = f->position().xy();
      float h = o->size().y;
      a.barSlotsShown.at(k) = shown;
      a.barSlotsHidden.at(k) = {shown.x, above ? h * 1.2f + H : -1.2f * h};
      e.tweens().killAll(o);
      Vec2 at = waiting ? a.barSlotsHidden.at(k) : shown;
      o->setPosition({at.x, at.y, 0});
    }
  };
  group(a.topBarItems, true);
  group(a.bottomBarItems, false);
  group(a.starRow, false);
}

// Popups and end menus: down where the popup shows on the new screen, or waiting above it.
void placePopups(Engine& e, Scene& scene, MenuAnimations& a, const Counterparts& fresh) {
  GameObject* popup = a.popupMenu.tryGet();
  const GameObject* f = counterpart(fresh, popup);
  if (!popup || !f) return;
  const float H = static_cast<float>(e.screenHeight());
  bool recorded = !MenuAnimations::isEmpty(a.popupShown);
  a.popupShown = f->position().xy();
  a.popupHidden = {a.popupShown.x, popup->size().y * 1.2f + H};
  if (!recorded) return;  // its first frame has not come yet and will place it
  std::vector<GameObject*> menus = {popup, a.popupMenu2.tryGet()};
  scene.forEach([&](GameObject& o) {
    for (const char* name : kEndMenus)
      if (o.name() == name) menus.push_back(&o);
  });
  for (GameObject* m : menus) {
    if (!m) continue;
    bool isPopup = m == popup || m == a.popupMenu2.tryGet();
    if (a.isDown(*m)) {
      e.tweens().killAll(m);
      m->setPosition({a.popupShown.x, a.popupShown.y, 0});
    } else if (isPopup || m->activeSelf()) {
      e.tweens().killAll(m);
      m->setPosition({a.popupShown.x, m->size().y * 1.2f + H, 0});
    }
  }
}

void placePictures(Scene& scene, const Counterparts& fresh) {
  scene.forEach([&](GameObject& o) {
    // The scene's own viewports first: the layout reads the upper camera's height as the scene
    // set it, for the small phones' formulas.
    if (Camera* cam = o.get<Camera>(); cam && cam->layerMask != 0)
      if (const GameObject* f = counterpart(fresh, &o))
        if (const Camera* fc = f->get<Camera>()) cam->viewport = fc->viewport;
  });
  scene.forEach([&](GameObject& o) {
    if (PictureLayout* layout = o.get<PictureLayout>()) layout->layOutAgain();
  });
}

// --- the menu scene ----------------------------------------------------------------------------

// A button of one of the two screens, in the screen's local units: where it shows and where it
// waits, and whether its screen is the one open.
void placeScreenButton(Engine& e, GameObject* o, const Counterparts& fresh, Vec2& shownSlot, Vec2& hiddenSlot,
                       bool screenOpen) {
  const GameObject* f = counterpart(fresh, o);
  if (!o || !f || MenuAnimations::isEmpty(shownSlot)) return;
  bool tweening = e.tweens().isTweening(o);
  bool waiting = tweening ? !screenOpen : closeTo(o->localPosition().xy(), hiddenSlot);
  shownSlot = f->localPosition().xy();
  // The hidden places lie just outside the 1920-unit layout, which a new screen does not move.
  hiddenSlot.x = shownSlot.x;
  e.tweens().killAll(o);
  Vec2 at = waiting ? hiddenSlot : shownSlot;
  o->setLocalPosition({at.x, at.y, 0});
}

void placeMenuScreens(Engine& e, MenuAnimations& a, const Counterparts& fresh) {
  const float W = static_cast<float>(e.screenWidth());
  bool mainOpen = a.openScreen == MenuAnimations::Screen::Main;
  GameObject* main = a.mainMenu.tryGet();
  GameObject* select = a.levelSelect.tryGet();
  if (main && select && counterpart(fresh, main)) {
    // The two screens stand side by side, one screen width apart, the open one on the screen.
    e.tweens().killAll(main);
    e.tweens().killAll(select);
    Vec3 m = main->position(), s = select->position();
    float mainX = W / 2 - (mainOpen ? 0 : W);
    main->setPosition({mainX, m.y, m.z});
    select->setPosition({mainX + W, s.y, s.z});
  }
  for (std::size_t k = 0; k < a.mainButtons.size() && k < 3; ++k)
    placeScreenButton(e, a.mainButtons[k].tryGet(), fresh, a.mainButtonsShown.at(k), a.mainButtonsHidden.at(k),
                      mainOpen);
  placeScreenButton(e, a.settingsButton.tryGet(), fresh, a.mainButtonsShown[3], a.mainButtonsHidden[3], mainOpen);
  for (std::size_t k = 0; k < a.levelSelectButtons.size() && k < 4; ++k)
    placeScreenButton(e, a.levelSelectButtons[k].tryGet(), fresh, a.levelSelectButtonsShown.at(k),
                      a.levelSelectButtonsHidden.at(k), !mainOpen);
}

void relayOut(Engine& e, Scene& live) {
  const SceneDef* def = e.sceneDef(live.index());
  if (!def || !def->build) return;
  auto fresh = std::make_unique<Scene>(e, live.index(), live.name());
  fresh->markAsLayoutCopy();
  {
    Trace& trace = Trace::get();
    bool wasMuted = trace.muted();
    trace.setMuted(true);
    try {
      def->build(*fresh);
      fresh->finishBuild();
    } catch (...) {
      trace.setMuted(wasMuted);
      throw;
    }
    trace.setMuted(wasMuted);
  }
  Counterparts pairs;
  std::map<std::string, int> seen;
  std::map<std::pair<std::string, int>, const GameObject*> freshRoots;
  std::map<std::string, int> seenFresh;
  for (auto& r : fresh->roots()) freshRoots[{r->name(), seenFresh[r->name()]++}] = r.get();
  for (auto& r : live.roots()) {
    auto it = freshRoots.find({r->name(), seen[r->name()]++});
    if (it != freshRoots.end()) pair(*r, *it->second, pairs);
  }
  for (auto& r : live.roots()) copyPlaces(e, *r, pairs, false);

  live.forEach([&](GameObject& o) {
    MenuAnimations* a = o.get<MenuAnimations>();
    if (!a) return;
    if (a->inMenuScene) {
      placeMenuScreens(e, *a, pairs);
    } else {
      placeBarItems(e, *a, pairs);
    }
    placePopups(e, live, *a, pairs);
  });
  placePictures(live, pairs);
}

}  // namespace

void relayOutLoadedScenes(Engine& engine) {
  for (Scene* scene : engine.loadedScenes()) {
    if (!scene->live()) continue;
    engine.guard(("laying out the " + scene->name() + " scene again").c_str(), [&] { relayOut(engine, *scene); });
  }
  // What stands over every scene has no builder to run again: each places itself anew.
  engine.guard("laying out the rating dialog again", [&] { ReviewDialog::layOutAgain(engine); });
  engine.guard("laying out the notice again", [&] { Notice::layOutAgain(engine); });
  engine.guard("laying out the video again", [&] {
    if (auto* video = dynamic_cast<AdOverlay*>(engine.overlay()); video && !video->done()) video->layOut(engine);
  });
}

}  // namespace fark::game
