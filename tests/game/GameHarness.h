// Level play through the real game scenes, headless: boot a scene on a given screen with
// given stored preferences, step, tap differences and pictures where they stand on screen,
// and read labels, preferences, analytics and the trace.
#pragma once
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/level/DifferenceCounter.h"
#include "game/level/LevelClock.h"
#include "game/menu/MenuAnimations.h"
#include "game/scenes/GameScenes.h"
#include "platform/Camera.h"
#include "platform/LocalForms.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "tests/support/TestEngine.h"

namespace fark::test {

// The levelforge asset folder the build made.
inline std::string realAssets() { return FARK_TEST_ASSETS; }
inline bool haveRealAssets() { return std::filesystem::exists(realAssets() + "/levels.txt"); }

#define REQUIRE_REAL_ASSETS()                                                                      \
  do {                                                                                             \
    if (!::fark::test::haveRealAssets())                                                           \
      GTEST_SKIP() << "no levelforge assets in " << ::fark::test::realAssets() << " (build the assets target)"; \
  } while (0)

struct AnalyticsEvent {
  std::string name;
  int level;
};

class RecordingAnalytics : public Analytics {
 public:
  void logEvent(const std::string& name, const std::map<std::string, int>& params) override {
    events.push_back({name, params.count("level_index") ? params.at("level_index") : -1});
  }
  std::vector<AnalyticsEvent> events;
  std::vector<AnalyticsEvent> named(const std::string& name) const {
    std::vector<AnalyticsEvent> v;
    for (auto& e : events)
      if (e.name == name) v.push_back(e);
    return v;
  }
};

// A store whose review flow completes at once.
class CountingReview : public ReviewService {
 public:
  struct Done : ReviewOperation {
    bool done() const override { return true; }
    std::string error() const override { return ""; }
    std::shared_ptr<ReviewInfo> result() const override { return std::make_shared<ReviewInfo>(); }
  };
  std::shared_ptr<ReviewOperation> requestReviewFlow() override {
    ++requests;
    return std::make_shared<Done>();
  }
  std::shared_ptr<ReviewOperation> launchReviewFlow(std::shared_ptr<ReviewInfo>) override {
    return std::make_shared<Done>();
  }
  int requests = 0;
};

enum class Side { Upper = 0, Lower = 1 };

class GameHarness {
 public:
  explicit GameHarness(int w = 1080, int h = 1920, std::string assets = realAssets(), std::string dataDir = "",
                       std::string language = "")
      : te(config(w, h, std::move(assets), dataDir.empty() ? data.str() : dataDir, std::move(language))) {
    // The game's own offline services, with analytics and the store review recorded here.
    auto services = makeLocalServices(*te, Settings{});
    auto a = std::make_unique<RecordingAnalytics>();
    auto r = std::make_unique<CountingReview>();
    analytics = a.get();
    review = r.get();
    services->analytics = std::move(a);
    services->review = std::move(r);
    te->setServices(std::move(services));
    game::registerScenes(*te);
  }

  static EngineConfig config(int w, int h, std::string assets, std::string dataDir, std::string language = "") {
    EngineConfig c = TestEngine::screen(w, h);
    c.assetDir = std::move(assets);
    c.dataDir = std::move(dataDir);
    if (!language.empty()) c.language = std::move(language);
    return c;
  }

  // Opens the level scene on `level` as a level button would leave it, and lets the pictures
  // slide in and the bars enter.
  void openLevel(int level, double settle = 2.0) {
    te->prefs().setInt("activeLevel", level);
    te->loadScene(2);
    te.step();
    te.stepSeconds(settle);
  }

  Engine& engine() { return *te; }
  GameObject& obj(const std::string& name) {
    GameObject* o = te->findIncludingInactive(name);
    if (!o) throw MissingObject("test: no object \"" + name + "\"");
    return *o;
  }
  std::string text(const std::string& name) { return obj(name).require<Text>().text(); }
  game::LevelClock& clock() { return obj("Timer").require<game::LevelClock>(); }
  game::DifferenceCounter& counter() { return obj("Level").require<game::DifferenceCounter>(); }
  Camera& camera(Side s) { return obj(s == Side::Upper ? "üstkamera" : "altkamera").require<Camera>(); }
  GameObject& pictureParent(Side s) { return obj("templateLevel").child(static_cast<int>(s)).child(0); }
  GameObject& area(Side s, int k) { return pictureParent(s).child(k); }
  GameObject& marker(Side s, int k) { return area(s, k).child(0); }

  // Screen points (lower-left origin) of what the cameras show.
  Vec2 areaPoint(Side s, int k) { return camera(s).worldToScreenPoint(area(s, k).position()).xy(); }
  Vec2 picturePoint(Side s, Vec2 local) {
    GameObject& p = pictureParent(s);
    Vec3 sc = p.lossyScale();
    return camera(s).worldToScreenPoint(p.position() + Vec3{local.x * sc.x, local.y * sc.y, 0}).xy();
  }
  void tapDiff(Side s, int k) { te.tapEngine(areaPoint(s, k)); }
  void tapPicture(Side s, Vec2 local) { te.tapEngine(picturePoint(s, local)); }
  void tapObject(const std::string& name) { te.tapEngine(obj(name).position().xy()); }

  // A point of the upper picture, in its own units, outside every difference area: where a
  // tap is a wrong tap.
  Vec2 emptySpot() {
    for (float x = -560; x <= 560; x += 40)
      for (float y = -360; y <= 360; y += 40) {
        bool inside = false;
        for (int k = 1; k <= 5; ++k) {
          GameObject& a = area(Side::Upper, k);
          Vec3 p = a.localPosition();
          Vec2 s = a.size();
          if (std::abs(x - p.x) <= s.x / 2 + 20 && std::abs(y - p.y) <= s.y / 2 + 20) inside = true;
        }
        if (!inside) return {x, y};
      }
    ADD_FAILURE() << "no empty spot on the picture";
    return {};
  }

  // Sets the clock and steps until its next tick shows `seconds`, so what follows starts from
  // a known label. Fails the test when the label does not come within a tick.
  void setClock(int seconds) {
    clock().secondsLeft = seconds + 1;
    std::string label = localDigits(game::LevelClock::format(seconds), te->systemLanguage());
    double until = te.now() + 1.1;
    while (text("Timer") != label && te.now() < until) te.step();
    ASSERT_EQ(text("Timer"), label);
  }

  // Finds every difference in order, each a tap on the upper copy.
  void findAll(int from = 1, int to = 5) {
    for (int k = from; k <= to; ++k) tapDiff(Side::Upper, k);
  }

  // Puts a difference area somewhere known, for levels made up in a test.
  static void writeLevels(const std::filesystem::path& dir, const std::vector<std::string>& records) {
    std::filesystem::create_directories(dir);
    std::ofstream out(dir / "levels.txt", std::ios::binary);
    for (auto& r : records) out << r << "\n";
  }

  TempDir data;
  TestEngine te;
  TraceLog trace;
  RecordingAnalytics* analytics = nullptr;
  CountingReview* review = nullptr;
};

// Events of one kind whose field `key` equals `value`.
inline std::vector<nlohmann::json> eventsWith(const TraceLog& log, const std::string& kind, const std::string& key,
                                              const nlohmann::json& value) {
  std::vector<nlohmann::json> v;
  for (auto& e : log.of(kind))
    if (e.contains(key) && e[key] == value) v.push_back(e);
  return v;
}

}  // namespace fark::test
