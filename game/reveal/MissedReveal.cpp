/*
 * Rings the differences whose found markers are inactive, in both pictures. reveal() fits and
 * activates the rings, raises the catcher and notes the time; onFrame() then pulses the active
 * rings until the back key or a call to hide() ends it. showing_ guards both ways, so a repeated
 * reveal() or hide() does nothing.
 */
#include "game/reveal/MissedReveal.h"

#include <cmath>
#include <numbers>

#include "game/events/LevelEvents.h"
#include "platform/Engine.h"
#include "platform/SpriteRenderer.h"
#include "platform/Trace.h"

namespace fark::game {

Ref<MissedReveal> MissedReveal::instance;

void MissedReveal::onCreate() { instance = this; }

std::vector<int> MissedReveal::missed() const {
  std::vector<int> out;
  for (std::size_t k = 0; k < foundMarkers.size(); ++k)
    if (!foundMarkers[k]->activeSelf()) out.push_back(static_cast<int>(k) + 1);
  return out;
}

void MissedReveal::fit(GameObject& ring) const {
  // Sized from the area it sits in, whatever its record made of it, with a little room so it
  // stands clear of what it marks.
  const GameObject* area = ring.parent();
  const auto* sprite = ring.get<SpriteRenderer>();
  // A ring without a parent or a usable sprite keeps its transform; the zero checks also prevent a
  // division by zero below.
  if (!area || !sprite || !sprite->sprite || sprite->sprite->width() == 0 || sprite->sprite->height() == 0) return;
  Vec2 size = area->size();
  ring.setLocalPosition({0, 0, 0});
  // An area 100 wide and a sprite of 200 pixels at 0.5 units each give 110 / 100, a scale of 1.1.
  ring.setLocalScale({size.x * 1.1f / (static_cast<float>(sprite->sprite->width()) * sprite->unitsPerPixel),
                      size.y * 1.1f / (static_cast<float>(sprite->sprite->height()) * sprite->unitsPerPixel), 1});
}

void MissedReveal::pulse(GameObject& ring, float k) const {
  // Fitting again resets the scale first; otherwise k would multiply the last frame's result and
  // the ring would keep growing.
  fit(ring);
  const Vec3 s = ring.localScale();
  ring.setLocalScale({s.x * k, s.y * k, 1});
}

void MissedReveal::reveal() {
  if (showing_) return;
  std::vector<int> numbers = missed();
  for (int n : numbers) {
    std::size_t k = static_cast<std::size_t>(n - 1);
    for (auto* rings : {&upperRings, &lowerRings}) {
      GameObject& ring = rings->at(k).get();
      fit(ring);
      ring.setActive(true);
    }
  }
  showing_ = true;
  shownAt_ = engine().time();
  catcher->setActive(true);
  if (takeMenuUp) takeMenuUp();
  Trace::get().event(kTraceEvent, {{"missed", numbers}});
  engine().events().publish(MissedShown{true});
}

void MissedReveal::hide() {
  if (!showing_) return;
  // Cleared before the callback and the event, so code they run sees isShowing() as false.
  showing_ = false;
  for (auto* rings : {&upperRings, &lowerRings})
    for (auto& ring : *rings) ring->setActive(false);
  catcher->setActive(false);
  if (bringMenuDown) bringMenuDown();
  engine().events().publish(MissedShown{false});
}

void MissedReveal::onFrame() {
  if (!showing_) return;
  if (engine().input().backKeyDown()) {
    hide();
    return;
  }
  // A beat in game time: the rings swell and settle, the same on every run.
  const double phase = (engine().time() - shownAt_) / pulseSeconds;
  // With a growth of 0.12, k is 1 at the start of a beat, 1.12 halfway and 1 again at its end.
  const float k = 1 + pulseGrowth * static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * phase));
  for (auto* rings : {&upperRings, &lowerRings})
    for (auto& ring : *rings)
      if (ring->activeSelf()) pulse(ring.get(), k);
}

}  // namespace fark::game
