// The real level and ad scenes, booted headless with the simulated networks, and the moves a
// player makes in them: tap a difference, press a button, watch a video to its end.
#pragma once
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "game/level/Hint.h"
#include "game/scenes/AdSceneKit.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LevelHintsKit.h"
#include "game/scenes/LevelScene.h"
#include "game/services/AdManager.h"
#include "platform/Camera.h"
#include "platform/services/AdOverlay.h"
#include "platform/ui/Button.h"
#include "tests/services/AdsTestKit.h"

namespace fark::test {

inline bool haveAssets() { return std::filesystem::exists(std::filesystem::path(FARK_TEST_ASSETS) / "levels.txt"); }

#define FARK_NEED_ASSETS()                                                                        \
  if (!::fark::test::haveAssets()) GTEST_SKIP() << "no generated assets at " FARK_TEST_ASSETS \
                                                   " (build the levelforge assets first)"

inline EngineConfig levelConfig(int W, int H, const std::string& dataDir, const std::string& language = "") {
  EngineConfig c;
  c.language = language;
  c.screenWidth = W;
  c.screenHeight = H;
  c.assetDir = FARK_TEST_ASSETS;
  c.dataDir = dataDir;
  return c;
}

struct LevelRun {
  LevelRun(int level, Settings settings = adSettings(), int W = 1080, int H = 1920, const std::string& language = "")
      : ads(settings, levelConfig(W, H, data.str(), language)), te(ads.te) {
    te->prefs().setInt("activeLevel", level);
    game::registerScenes(*te);
    // Until the scene builders call the kits themselves, the tests do it once.
    SceneDef level2 = game::levelScene();
    auto build = level2.build;
    level2.build = [build](Scene& s) {
      build(s);
      // The builder leaves its parts as steps; the engine runs them after it returns.
      s.finishBuild();
      bool has = false;
      s.forEach([&](GameObject& o) { has = has || (o.name() == "Hint" && o.get<game::Hint>()); });
      if (!has) game::addLevelHints(s);
    };
    te->registerScene(2, level2);
    te->registerScene(3, SceneDef{"ads", [](Scene& s) {
                                    bool has = false;
                                    s.forEach([&](GameObject& o) { has = has || o.get<game::AdManager>(); });
                                    if (!has) game::buildAdScene(s);
                                  }, {}});
  }
  // The ad scene, then the level, as the loader leaves them; the layout and the bars settle.
  void boot(double settle = 1.5) {
    te->loadScene(3);
    te->loadScene(2);
    te.stepSeconds(settle);
  }
  GameObject& obj(const std::string& name) {
    GameObject* o = te->findIncludingInactive(name);
    if (!o) throw MissingObject("no \"" + name + "\" in the scenes");
    return *o;
  }
  GameObject& area(int side, int k) { return obj("templateLevel").child(side).child(0).child(k + 1); }
  GameObject& marker(int side, int k) { return area(side, k).child(0); }
  Camera& camera(int side) { return obj(side == 0 ? "üstkamera" : "altkamera").require<Camera>(); }
  // A finger on difference k as it now stands on screen (side 0 upper, 1 lower).
  void tapDifference(int k, int side = 1) {
    Vec3 p = camera(side).worldToScreenPoint(area(side, k).position());
    te.tapEngine({p.x, p.y});
  }
  void tapObject(const std::string& name) {
    Vec3 p = obj(name).position();
    te.tapEngine({p.x, p.y});
  }
  bool videoUp() const { return AdOverlay::videoShowing(*te); }
  // Lets the countdown run out and collects the reward with the close button.
  void watchToTheEnd() {
    te.stepSeconds(ads.services->settings.adSeconds + 0.1);
    tapObject(AdOverlay::kCloseButton);
    te.step(2);
  }
  TempDir data;
  AdsEngine ads;
  TestEngine& te;
};

}  // namespace fark::test
