#include "game/menu/ClockAlarmLook.h"

#include <cmath>
#include <numbers>

#include "game/events/LevelEvents.h"
#include "platform/Engine.h"

namespace fark::game {

void ClockAlarmLook::onCreate() {
  EventChannel& events = engine().events();
  // Red while the seconds left are few, beating while they run: a pause holds the red still,
  // time bought back above the line takes it away, and at 00:00 it stays red.
  events.subscribe<ClockWarning>(*this, [this](const ClockWarning& e) {
    look(e.secondsLeft <= kFromSeconds, e.warning);
  });
  events.subscribe<LevelRestarted>(*this, [this](const LevelRestarted& e) {
    if (!e.resumed) look(false, false);
  });
  events.subscribe<LevelWon>(*this, [this](const LevelWon&) { look(false, false); });
}

void ClockAlarmLook::look(bool red, bool beating) {
  Text& text = label.get();
  GameObject& o = text.gameObject();
  if (!known_) {
    ownColor_ = text.color;
    ownScale_ = o.localScale();
    known_ = true;
  }
  if (beating && !beating_) beatFrom_ = engine().time();
  red_ = red;
  beating_ = beating;
  text.color = red ? alarmColor : ownColor_;
  if (!beating) o.setLocalScale(ownScale_);
}

void ClockAlarmLook::onFrame() {
  if (!beating_) return;
  const double phase = (engine().time() - beatFrom_) / beatSeconds;
  const float k = 1 + beatGrowth * static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * phase));
  label->gameObject().setLocalScale({ownScale_.x * k, ownScale_.y * k, ownScale_.z});
}

}  // namespace fark::game
