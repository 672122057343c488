// What the program does between two frames, windowed or headless: play the script into the
// next frame, set the trace clock, take the screenshots and quit when the run's time has come.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "app/Options.h"
#include "app/ScriptPlayer.h"

namespace fark {
class Engine;
}

namespace fark::app {

class FrameDriver {
 public:
  FrameDriver(ScriptPlayer* script, std::optional<double> quitAfter, std::vector<ScreenshotRequest> screenshots);
  // Call after each frame (and once before the first) with the run time of the frame to come.
  // Safe to call more than once between two frames: each frame is handled once.
  void between(Engine& engine, double nextFrameTime);
  // Every screenshot asked for has been taken (written or not).
  bool screenshotTaken() const;
  // True when the frame that reaches `frameTime` is one a screenshot keeps: only such frames
  // need drawing, headless.
  bool wantsDrawing(double frameTime) const;
  bool screenshotFailed() const;
  // Once the run is over: 0, or 1 (with a log line naming the file or the lines) when a
  // screenshot was asked for and not written, because writing failed or the run ended before
  // its second, or when script lines could not be carried out.
  int finish(Engine& engine);

 private:
  struct Shot {
    ScreenshotRequest request;
    bool taken = false, failed = false;
  };
  void afterFrame(Engine& engine);
  ScriptPlayer* script_;
  std::optional<double> quitAfter_;
  std::vector<Shot> shots_;
  std::int64_t handled_ = -1, fed_ = -1;
};

}  // namespace fark::app
