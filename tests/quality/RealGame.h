// The whole game in-process, exactly as `fark --headless` assembles it (the program's own
// Session: services, scenes, the loader first), stepped with the fixed headless clock and
// played through taps on named objects. The soak and the level benchmarks drive it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/ScriptCommand.h"
#include "platform/Math.h"
#include "platform/headless/FixedStep.h"
#include "platform/services/Settings.h"

namespace fark {
class Engine;
class GameObject;
namespace app {
class Session;
}

namespace quality {

class RealGame {
 public:
  struct Config {
    std::string dataDir, assetDir;
    int width = 1080, height = 1920;
    std::string language = "English";
    AdsMode ads = AdsMode::Always;
    std::string traceFile;  // empty: no trace file (listeners still hear every event)
  };
  explicit RealGame(const Config& config);
  ~RealGame();
  RealGame(const RealGame&) = delete;
  RealGame& operator=(const RealGame&) = delete;

  Engine& engine();
  void step(int frames = 1);
  void stepSeconds(double s);
  double seconds() const { return clock_.seconds(); }

  // Steps until a level is built and has run its first frame that takes taps; false when
  // none arrives within `limit` seconds of the run.
  bool stepUntilLevel(double limit = 10);
  bool levelOnScreen();
  // Steps until every difference area of both pictures is on screen and stood still for a
  // frame: a tap aimed while the cameras still slide in lands where the area was.
  bool stepUntilSettled(double limit = 10);
  // The screen points of the ten areas (upper 1..5, lower 1..5); empty when one is off screen.
  std::vector<Vec2> areaPoints();

  // Taps as a finger does: down in one frame, up in the next. Points are lower-left pixels.
  void tapAt(Vec2 screen);
  // False (and no tap) when the object or area is not on screen now.
  bool tapObject(const std::string& name);
  bool tapDifference(app::ScriptCommand::Side side, int area);
  bool tapPicture(app::ScriptCommand::Side side, Vec2 local);
  void back();
  void pinch(Vec2 centre, float from, float to, int frames);

  // An active object by name, or nullptr.
  GameObject* find(const std::string& name);

 private:
  std::unique_ptr<app::Session> session_;
  FixedStep clock_;
};

}  // namespace quality
}  // namespace fark
