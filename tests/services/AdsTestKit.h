// Shared pieces of the ads, hint and review tests: a headless engine with the simulated
// networks, a switchable connection, and a probe that shows whether the game stood still.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/services/Services.h"
#include "tests/support/TestEngine.h"

namespace fark::test {

// Counts the frames and focus changes the game would see.
class Probe : public Behaviour<Probe> {
 public:
  static const char* kindName() { return "Probe"; }
  const char* className() const override { return "Probe"; }
  void onFrame() override { ++frames; }
  void onFocusChanged(bool f) override { focus.push_back(f); }
  int frames = 0;
  std::vector<bool> focus;
};

inline Settings adSettings(AdsMode mode = AdsMode::Always, double adSeconds = 5, double loadDelay = 0.5) {
  Settings s;
  s.adsMode = mode;
  s.adSeconds = adSeconds;
  s.loadDelay = loadDelay;
  return s;
}

// The engine with a platform whose connection a test can cut, and the run's offline services:
// the simulated networks, the rating dialog, the inbox and the analytics file.
struct AdsEngine {
  explicit AdsEngine(Settings settings = adSettings(), EngineConfig config = {}) : te(std::move(config)) {
    auto p = std::make_unique<HeadlessPlatform>("English", true);
    platform = p.get();
    te->setPlatform(std::move(p));
    auto s = makeLocalServices(*te, settings);
    services = s.get();
    te->setServices(std::move(s));
  }
  // A scene holding one probe, to see what the game sees.
  Probe& addProbe() {
    te->registerScene(7, SceneDef{"probe", [](Scene& s) { s.create("Probe").add<Probe>(); }, {}});
    te->loadScene(7);
    te.step();
    return te->find("Probe")->require<Probe>();
  }
  // Taps the centre of a named UI object as a finger would.
  bool tapObject(const std::string& name) {
    GameObject* o = te->find(name);
    if (!o) return false;
    Vec3 p = o->position();
    te.tapEngine({p.x, p.y});
    return true;
  }
  TestEngine te;
  HeadlessPlatform* platform = nullptr;
  Services* services = nullptr;
};

}  // namespace fark::test
