// Plays an input script into the engine: each command becomes raw input events at the frame
// whose run time reaches the command's time. Taps press in one frame and release in the next;
// drags and pinches move every frame over their duration and release the frame after.
#pragma once
#include <vector>

#include "app/ScriptCommand.h"
#include "platform/Math.h"

namespace fark {
class Engine;
}

namespace fark::app {

class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptCommand> commands);
  // Queues the input of the frame about to run, whose run time is `frameTime` seconds.
  // Call it once before each frame.
  void feed(Engine& engine, double frameTime);
  // Every command has been carried out (or failed) and no finger is still down.
  bool finished() const { return next_ >= commands_.size() && gestures_.empty(); }
  // The lines that could not be carried out, in the order they failed. A script that did not
  // do what it says is no good run, however the game went on.
  const std::vector<int>& failedLines() const { return failedLines_; }

  // Script points (origin top-left) to input points (origin lower-left).
  static Vec2 toInput(Vec2 script, int screenHeight) { return {script.x, static_cast<float>(screenHeight) - script.y}; }

 private:
  struct Gesture {
    int line = 0;
    int fingers = 1;   // finger 0, or fingers 0 and 1
    Vec2 from[2], to[2];
    double start = 0, duration = 0;
    bool tap = false;
    bool releasing = false;  // the last move is out; the fingers lift next frame
  };
  void continueGestures(Engine& engine, double t);
  void start(Engine& engine, const ScriptCommand& c, double t);
  bool fingerBusy(int finger) const;
  void fail(const ScriptCommand& c, const std::string& why);

  std::vector<ScriptCommand> commands_;
  std::size_t next_ = 0;
  std::vector<Gesture> gestures_;
  std::vector<int> failedLines_;
};

}  // namespace fark::app
