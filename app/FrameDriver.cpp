/*
 * Does the work that falls between two frames: first what the finished frame calls for
 * (save-failure notice, screenshots, quitting), then the script's input for the next one. Two
 * remembered frame counts keep each half to once a frame, however often between() is called.
 * Screenshots are marked as taken or failed along the way, and finish() turns those marks and the
 * script's failed lines into the exit status.
 */
#include "app/FrameDriver.h"

#include <algorithm>

#include "game/menu/Translations.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/Log.h"
#include "platform/Trace.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Notice.h"

namespace fark::app {

namespace {
// Run times are sums of integer microseconds; "at 0.5" must not miss the frame at 0.5.
constexpr double kSlack = 1e-9;
}  // namespace

FrameDriver::FrameDriver(ScriptPlayer* script, std::optional<double> quitAfter, std::vector<ScreenshotRequest> screenshots)
    : script_(script), quitAfter_(quitAfter) {
  for (auto& r : screenshots) shots_.push_back(Shot{std::move(r)});
}

void FrameDriver::between(Engine& engine, double nextFrameTime) {
  // handled_ and fed_ start at -1, so a frame count of 0 still counts as new.
  if (handled_ != engine.frameCount()) {
    handled_ = engine.frameCount();
    afterFrame(engine);
  }
  // afterFrame() may just have asked to quit; the script then feeds nothing more.
  if (engine.quitRequested() || fed_ == engine.frameCount()) return;
  fed_ = engine.frameCount();
  // What the script does now belongs to the frame it takes effect in.
  Trace::get().setClock(nextFrameTime, static_cast<long>(engine.frameCount() + 1));
  if (script_) script_->feed(engine, nextFrameTime);
}

bool FrameDriver::screenshotTaken() const {
  // all_of is true for an empty list, so a run without screenshots is ruled out first.
  return !shots_.empty() && std::all_of(shots_.begin(), shots_.end(), [](const Shot& s) { return s.taken; });
}

bool FrameDriver::screenshotFailed() const {
  return std::any_of(shots_.begin(), shots_.end(), [](const Shot& s) { return s.failed; });
}

bool FrameDriver::wantsDrawing(double frameTime) const {
  // With the slack, a shot asked for at 0.5 accepts a frame time of 0.4999999999.
  return std::any_of(shots_.begin(), shots_.end(),
                     [&](const Shot& s) { return !s.taken && frameTime + kSlack >= s.request.at; });
}

int FrameDriver::finish(Engine& engine) {
  int status = 0;
  for (auto& s : shots_) {
    if (!s.taken) {
      log::error("the screenshot " + s.request.file + " was not written: the run ended at second " +
                 std::to_string(engine.realTime()) + ", before second " + std::to_string(s.request.at));
      status = 1;
    } else if (s.failed) {
      status = 1;
    }
  }
  if (script_ && !script_->failedLines().empty()) {
    std::string lines;
    for (int l : script_->failedLines()) lines += (lines.empty() ? "" : ", ") + std::to_string(l);
    log::error("the script was not carried out: line" + std::string(script_->failedLines().size() == 1 ? " " : "s ") +
               lines + " could not run (see above); the run ends with status 1");
    status = 1;
  }
  return status;
}

void FrameDriver::afterFrame(Engine& engine) {
  const double t = engine.realTime();
  // A win the disk refused is lost unless the player hears of it: once for each run of
  // failures, with the disk's own words.
  if (engine.prefs().takeNewSaveFailure())
    Notice::show(engine, game::Translations::text("notice.savefailed", engine.systemLanguage()) + " (" +
                             engine.prefs().saveProblem() + ")");
  for (auto& s : shots_) {
    // A shot at second 0 waits until one frame has been made.
    if (s.taken || engine.frameCount() < 1 || t + kSlack < s.request.at) continue;
    // Set before the write, so a write that fails is not tried again after each later frame.
    s.taken = true;
    Renderer* r = engine.renderer();
    s.failed = !r || !r->savePng(s.request.file);
    if (s.failed)
      log::error("the screenshot " + s.request.file + " was not written");
    else
      log::info("screenshot of second " + std::to_string(t) + " written to " + s.request.file);
  }
  // Comes after the screenshots, so a shot and a quit due at the same second both happen.
  if (quitAfter_ && t + kSlack >= *quitAfter_) engine.quit();
}

}  // namespace fark::app
