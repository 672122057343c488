// What the program does between two frames, windowed or headless: play the script into the
// next frame, set the trace clock, take the screenshot and quit when the run's time has come.
#pragma once
#include <cstdint>
#include <optional>

#include "app/Options.h"
#include "app/ScriptPlayer.h"

namespace fark {
class Engine;
}

namespace fark::app {

class FrameDriver {
 public:
  FrameDriver(ScriptPlayer* script, std::optional<double> quitAfter, std::optional<ScreenshotRequest> screenshot);
  // Call after each frame (and once before the first) with the run time of the frame to come.
  // Safe to call more than once between two frames: each frame is handled once.
  void between(Engine& engine, double nextFrameTime);
  bool screenshotTaken() const { return shotTaken_; }
  // True when the frame that reaches `frameTime` is the one the screenshot keeps: only that
  // frame needs drawing, headless.
  bool wantsDrawing(double frameTime) const;
  bool screenshotFailed() const { return shotFailed_; }
  // Once the run is over: 0, or 1 (with a log line naming the file) when a screenshot was
  // asked for and not written, because writing failed or the run ended before its second.
  int finish(Engine& engine);

 private:
  void afterFrame(Engine& engine);
  ScriptPlayer* script_;
  std::optional<double> quitAfter_;
  std::optional<ScreenshotRequest> shot_;
  bool shotTaken_ = false, shotFailed_ = false;
  std::int64_t handled_ = -1, fed_ = -1;
};

}  // namespace fark::app
