// Where the named script targets stand on screen right now: a difference area or a point of a
// picture as its camera shows it, or the centre of a UI object. Points are screen pixels with
// the origin at the lower-left corner, as input events take them.
#pragma once
#include <string>

#include "app/ScriptCommand.h"
#include "platform/Math.h"

namespace fark {
class Engine;
}

namespace fark::app {

struct TargetPoint {
  bool ok = false;
  Vec2 screen;
  std::string error;  // why there is no point, when !ok
};

class ScriptTargets {
 public:
  // The level builder, its two picture sides and the cameras that draw them.
  static constexpr const char* kLevelBuilder = "templateLevel";
  static constexpr const char* kUpperCamera = "üstkamera";
  static constexpr const char* kLowerCamera = "altkamera";

  static TargetPoint differenceArea(Engine& engine, ScriptCommand::Side side, int area);
  static TargetPoint picturePoint(Engine& engine, ScriptCommand::Side side, Vec2 local);
  static TargetPoint uiObject(Engine& engine, const std::string& name);
};

}  // namespace fark::app
