/*
 * Works on either side of a frame boundary: it first settles the frame just run, then feeds the
 * script into the next one. handled_ and fed_ hold the frame count last served by each half, which
 * makes repeated calls harmless. finish() turns the screenshot flags into an exit status once the
 * loop has ended.
 */
#include "app/FrameDriver.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Trace.h"
#include "platform/render/DrawList.h"

namespace fark::app {

namespace {
// Run times are sums of integer microseconds; "at 0.5" must not miss the frame at 0.5.
constexpr double kSlack = 1e-9;
}  // namespace

FrameDriver::FrameDriver(ScriptPlayer* script, std::optional<double> quitAfter, std::optional<ScreenshotRequest> screenshot)
    : script_(script), quitAfter_(quitAfter), shot_(std::move(screenshot)) {}

void FrameDriver::between(Engine& engine, double nextFrameTime) {
  if (handled_ != engine.frameCount()) {
    handled_ = engine.frameCount();
    afterFrame(engine);
  }
  // Tested after afterFrame(), which may itself have asked the engine to quit.
  if (engine.quitRequested() || fed_ == engine.frameCount()) return;
  fed_ = engine.frameCount();
  // What the script does now belongs to the frame it takes effect in.
  Trace::get().setClock(nextFrameTime, static_cast<long>(engine.frameCount() + 1));
  if (script_) script_->feed(engine, nextFrameTime);
}

bool FrameDriver::wantsDrawing(double frameTime) const {
  // Uses the same slack as afterFrame(), so the frame drawn is the one saved.
  return shot_ && !shotTaken_ && frameTime + kSlack >= shot_->at;
}

int FrameDriver::finish(Engine& engine) {
  if (!shot_) return 0;
  if (!shotTaken_) {
    log::error("the screenshot " + shot_->file + " was not written: the run ended at second " +
               std::to_string(engine.realTime()) + ", before second " + std::to_string(shot_->at));
    return 1;
  }
  return shotFailed_ ? 1 : 0;
}

void FrameDriver::afterFrame(Engine& engine) {
  const double t = engine.realTime();
  if (shot_ && !shotTaken_ && engine.frameCount() >= 1 && t + kSlack >= shot_->at) {
    // Set before writing, so a failed write is not tried again on later frames.
    shotTaken_ = true;
    Renderer* r = engine.renderer();
    shotFailed_ = !r || !r->savePng(shot_->file);
    if (shotFailed_)
      log::error("the screenshot " + shot_->file + " was not written");
    else
      log::info("screenshot of second " + std::to_string(t) + " written to " + shot_->file);
  }
  // Comes after the screenshot, so equal times for both still give a picture.
  if (quitAfter_ && t + kSlack >= *quitAfter_) engine.quit();
}

}  // namespace fark::app
