/*
 * Runs a headless game session and plays it through input events. Time advances only in step(),
 * which hands the engine one clock tick per frame, so all limits are in game time. The tap methods
 * first ask ScriptTargets for a screen point, then push events and step so that the engine handles
 * them.
 */
#include "tests/quality/RealGame.h"

#include <cmath>

#include "app/RunPlan.h"
#include "app/ScriptTargets.h"
#include "app/Session.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace fark::quality {

RealGame::RealGame(const Config& c) {
  log::setQuiet(true);
  app::Options o;
  o.headless = true;
  o.dataDir = c.dataDir;
  o.assetDir = c.assetDir;
  o.screenWidth = c.width;
  o.screenHeight = c.height;
  o.language = c.language;
  o.ads = c.ads;
  o.traceFile = c.traceFile;
  session_ = std::make_unique<app::Session>(app::RunPlan::make(o), true);
  session_->start();
}

// Defined here because unique_ptr needs the complete Session type to delete it.
RealGame::~RealGame() = default;

Engine& RealGame::engine() { return session_->engine(); }

void RealGame::step(int frames) {
  for (int i = 0; i < frames; ++i) engine().iterate(clock_.next());
}

// Rounding keeps a frame that truncation would drop: 0.3 / 0.1 comes out just below 3 in floating
// point.
void RealGame::stepSeconds(double s) { step(static_cast<int>(std::lround(s / clock_.step()))); }

bool RealGame::levelOnScreen() { return app::ScriptTargets::differenceArea(engine(), app::ScriptCommand::Side::Upper, 1).ok; }

bool RealGame::stepUntilLevel(double limit) {
  const double end = seconds() + limit;
  while (seconds() < end) {
    step();
    if (levelOnScreen()) {
      // The areas move at the end of the frame that builds the level; one more frame reads them.
      step();
      return true;
    }
  }
  return false;
}

std::vector<Vec2> RealGame::areaPoints() {
  std::vector<Vec2> out;
  for (auto side : {app::ScriptCommand::Side::Upper, app::ScriptCommand::Side::Lower})
    for (int k = 1; k <= 5; ++k) {
      auto t = app::ScriptTargets::differenceArea(engine(), side, k);
      // One missing area empties the whole list, so a list that is not empty has all ten points in
      // a fixed order.
      if (!t.ok) return {};
      out.push_back(t.screen);
    }
  return out;
}

bool RealGame::stepUntilSettled(double limit) {
  const double end = seconds() + limit;
  std::vector<Vec2> before = areaPoints();
  while (seconds() < end) {
    step();
    std::vector<Vec2> now = areaPoints();
    // Two empty lists are equal too, so without the first test a screen with no areas would count
    // as settled.
    if (!now.empty() && now == before) return true;
    before = std::move(now);
  }
  return false;
}

void RealGame::tapAt(Vec2 p) {
  engine().input().push({InputEvent::Kind::Down, 0, p});
  // Down and up go into separate frames, so each tap takes two.
  step();
  engine().input().push({InputEvent::Kind::Up, 0, p});
  step();
}

bool RealGame::tapObject(const std::string& name) {
  auto t = app::ScriptTargets::uiObject(engine(), name);
  // The point is looked up once, before the press; true means the tap was sent, not that it had an
  // effect.
  if (t.ok) tapAt(t.screen);
  return t.ok;
}

bool RealGame::tapDifference(app::ScriptCommand::Side side, int area) {
  auto t = app::ScriptTargets::differenceArea(engine(), side, area);
  if (t.ok) tapAt(t.screen);
  return t.ok;
}

bool RealGame::tapPicture(app::ScriptCommand::Side side, Vec2 local) {
  auto t = app::ScriptTargets::picturePoint(engine(), side, local);
  if (t.ok) tapAt(t.screen);
  return t.ok;
}

void RealGame::back() {
  engine().input().push({InputEvent::Kind::Back});
  step();
}

void RealGame::pinch(Vec2 c, float from, float to, int frames) {
  // The fingers lie level, half of d to each side: centre x 540 and d 200 give 440 and 640.
  auto fingers = [&](float d, InputEvent::Kind k) {
    engine().input().push({k, 0, {c.x - d / 2, c.y}});
    engine().input().push({k, 1, {c.x + d / 2, c.y}});
  };
  fingers(from, InputEvent::Kind::Down);
  step();
  for (int i = 1; i <= frames; ++i) {
    // From 100 to 200 in 4 frames the distances are 125, 150, 175 and 200. With the press and the
    // release, a pinch takes frames + 2 steps.
    fingers(from + (to - from) * static_cast<float>(i) / static_cast<float>(frames), InputEvent::Kind::Move);
    step();
  }
  fingers(to, InputEvent::Kind::Up);
  step();
}

GameObject* RealGame::find(const std::string& name) { return engine().find(name); }

}  // namespace fark::quality
