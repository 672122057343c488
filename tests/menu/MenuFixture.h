// The real menu scene on a headless engine with the generated assets and given stored values.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "game/menu/LevelSelect.h"
#include "game/menu/MenuAnimations.h"
#include "game/scenes/GameScenes.h"
#include "platform/render/Passes.h"
#include "platform/ui/Button.h"
#include "tests/support/TestEngine.h"

namespace fark::game::menutest {

using Stored = std::map<std::string, std::variant<int, std::string>>;

// Stored values that open the menu straight on the level-select screen, on level 3's page.
inline Stored onLevelSelect(Stored s = {}) {
  s["aciksahne"] = 1;
  s["activeLevel"] = 3;
  return s;
}

inline bool haveAssets() { return std::filesystem::exists(std::string(FARK_TEST_ASSETS) + "/UI/panel.png"); }

#define FARK_NEED_ASSETS()                                                                               \
  if (!::fark::game::menutest::haveAssets())                                                                 \
  GTEST_SKIP() << "no generated assets in " FARK_TEST_ASSETS " (build the levelforge assets first)"

struct Menu {
  explicit Menu(const Stored& stored = {}, int w = 1080, int h = 1920, const std::string& language = "English")
      : te([&] {
          EngineConfig c = fark::test::TestEngine::screen(w, h);
          c.assetDir = FARK_TEST_ASSETS;
          c.language = language;
          return c;
        }()) {
    registerScenes(*te);
    for (auto& [key, value] : stored) {
      if (auto* i = std::get_if<int>(&value))
        te->prefs().setInt(key, *i);
      else
        te->prefs().setString(key, std::get<std::string>(value));
    }
    te->loadScene(1);
    te.step();
  }

  GameObject& object(const std::string& name) {
    GameObject* o = te->findIncludingInactive(name);
    if (!o) throw MissingObject("no object \"" + name + "\" in the menu");
    return *o;
  }
  // A real tap at the centre of a UI object as it now stands on the screen.
  void tap(const std::string& name) { te.tapEngine(centre(name)); }
  Vec2 centre(const std::string& name) {
    Rect r = uiScreenRect(object(name));
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  void click(const std::string& name) { object(name).require<Button>().click(); }
  MenuAnimations& anim() { return MenuAnimations::instance.get(); }
  LevelSelect& levels() { return LevelSelect::instance.get(); }
  // Steps until every menu animation has played out. The switch is accepted again as soon as
  // the first of its two routines ends, so the flag alone does not say the second is done.
  void settle() {
    for (int k = 0; k < 600 && anim().isSwiping; ++k) te.step();
    te.stepSeconds(3.6);
  }

  fark::test::TestEngine te;
};

}  // namespace fark::game::menutest
