// A headless engine for tests: fixed 1/60 s steps, input in top-left screen pixels like the
// script player, and the trace collected in memory.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Trace.h"
#include "platform/headless/FixedStep.h"

namespace fark::test {

// A fresh folder under the system's temp dir, removed when the object goes.
class TempDir {
 public:
  TempDir() {
    static int n = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("fark-test-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string str() const { return path_.string(); }
  std::filesystem::path path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class TraceLog {
 public:
  TraceLog() {
    id_ = Trace::get().addListener([this](const nlohmann::json& j) { events.push_back(j); });
  }
  ~TraceLog() { Trace::get().removeListener(id_); }
  std::vector<nlohmann::json> of(const std::string& kind) const {
    std::vector<nlohmann::json> v;
    for (auto& e : events)
      if (e.value("ev", "") == kind) v.push_back(e);
    return v;
  }
  std::vector<nlohmann::json> events;

 private:
  int id_;
};

struct TestEngine {
  explicit TestEngine(EngineConfig cfg = {}) {
    log::setQuiet(true);
    engine = std::make_unique<Engine>(std::move(cfg));
  }
  static EngineConfig screen(int w, int h) {
    EngineConfig c;
    c.screenWidth = w;
    c.screenHeight = h;
    return c;
  }
  Engine& operator*() { return *engine; }
  Engine* operator->() { return engine.get(); }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine->iterate(clock.next());
  }
  void stepSeconds(double s) { step(static_cast<int>(std::lround(s / clock.step()))); }
  double now() const { return clock.seconds(); }

  // Input in top-left screen pixels, as scripts give it.
  Vec2 toEngine(float x, float y) const { return {x, static_cast<float>(engine->screenHeight()) - y}; }
  void down(float x, float y, int finger = 0) {
    engine->input().push({InputEvent::Kind::Down, finger, toEngine(x, y)});
  }
  void move(float x, float y, int finger = 0) {
    engine->input().push({InputEvent::Kind::Move, finger, toEngine(x, y)});
  }
  void up(float x, float y, int finger = 0) { engine->input().push({InputEvent::Kind::Up, finger, toEngine(x, y)}); }
  // A tap: press in one frame, release in the next.
  void tap(float x, float y) {
    down(x, y);
    step();
    up(x, y);
    step();
  }
  // Taps the screen point (lower-left origin) directly.
  void tapEngine(Vec2 p) { tap(p.x, static_cast<float>(engine->screenHeight()) - p.y); }
  void back() { engine->input().push({InputEvent::Kind::Back}); }
  void wheel(float d) { engine->input().push({InputEvent::Kind::Wheel, 0, {}, d}); }

  std::unique_ptr<Engine> engine;
  FixedStep clock;
};

}  // namespace fark::test
