/*
 * Plays a simulated video as an engine overlay, with the game suspended from play() until
 * finish(). The end comes from the clock in frame() or from skip(), and both go through finish(),
 * which reports once.
 */
#include "platform/services/LocalVideoOverlay.h"

#include <algorithm>
#include <cmath>

#include "platform/render/DrawList.h"

namespace fark {

bool LocalVideoOverlay::play(Engine& engine, double seconds, Ended ended) {
  if (engine.overlay() && !engine.overlay()->done()) return false;
  // Five seconds become 5000000 microseconds on the engine's clock; a negative length counts as
  // zero.
  auto endUs = engine.realMicros() + static_cast<std::int64_t>(std::llround(std::max(0.0, seconds) * 1e6));
  engine.setSuspended(true);
  engine.showOverlay(std::make_shared<LocalVideoOverlay>(endUs, std::move(ended)));
  return true;
}

void LocalVideoOverlay::frame(Engine& e) {
  if (!done_ && e.realMicros() >= endUs_) finish(e, true);
}

void LocalVideoOverlay::draw(Engine& e, DrawList& list) {
  if (done_) return;
  DrawCmd cover;
  cover.dst = {0, 0, static_cast<float>(e.screenWidth()), static_cast<float>(e.screenHeight())};
  cover.color = {0.05f, 0.05f, 0.08f, 1};
  list.cmds.push_back(cover);
}

double LocalVideoOverlay::secondsLeft(const Engine& e) const {
  return done_ ? 0 : std::max<std::int64_t>(0, endUs_ - e.realMicros()) / 1e6;
}

void LocalVideoOverlay::finish(Engine& e, bool watched) {
  // The first ending decides, so a skip after the full length cannot change the report.
  if (done_) return;
  done_ = true;
  e.setSuspended(false);
  if (ended_) e.post([fn = std::move(ended_), watched] { fn(watched); });
}

}  // namespace fark
