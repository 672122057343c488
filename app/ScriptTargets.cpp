#include "app/ScriptTargets.h"

#include <functional>

#include "platform/Camera.h"
#include "platform/Engine.h"

namespace fark::app {

namespace {

const char* sideName(ScriptCommand::Side s) { return s == ScriptCommand::Side::Upper ? "upper" : "lower"; }

// The picture parent of one side: templateLevel → child 0 (upper) or 1 (lower) → child 0.
GameObject& pictureParent(Engine& engine, ScriptCommand::Side side) {
  GameObject* builder = engine.find(ScriptTargets::kLevelBuilder);
  if (!builder) throw MissingObject(std::string("no level on screen (no active \"") + ScriptTargets::kLevelBuilder + "\")");
  return builder->child(side == ScriptCommand::Side::Upper ? 0 : 1).child(0);
}

Camera& cameraFor(Engine& engine, ScriptCommand::Side side) {
  const char* name = side == ScriptCommand::Side::Upper ? ScriptTargets::kUpperCamera : ScriptTargets::kLowerCamera;
  GameObject* o = engine.find(name);
  if (!o) throw MissingObject(std::string("no active camera object \"") + name + "\"");
  return o->require<Camera>();
}

// Projects a world point through the side's camera; a point the camera does not show on
// screen (zoomed or panned away, or a viewport off the edge) cannot be tapped.
TargetPoint project(Engine& engine, ScriptCommand::Side side, Vec3 world, const std::string& what) {
  Camera& cam = cameraFor(engine, side);
  Vec3 s = cam.worldToScreenPoint(world);
  Vec2 p{s.x, s.y};
  if (!cam.viewportContains(p)) return {false, p, what + " is not on screen"};
  return {true, p, ""};
}

TargetPoint attempt(const std::function<TargetPoint()>& fn) {
  try {
    return fn();
  } catch (const std::exception& e) {
    return {false, {}, e.what()};
  }
}

}  // namespace

TargetPoint ScriptTargets::differenceArea(Engine& engine, ScriptCommand::Side side, int area) {
  return attempt([&] {
    GameObject& diff = pictureParent(engine, side).child(area);
    return project(engine, side, diff.position(),
                   std::string("difference ") + sideName(side) + " " + std::to_string(area));
  });
}

TargetPoint ScriptTargets::picturePoint(Engine& engine, ScriptCommand::Side side, Vec2 local) {
  return attempt([&] {
    GameObject& parent = pictureParent(engine, side);
    Vec3 scale = parent.lossyScale();
    Vec3 world = parent.position() + Vec3{scale.x * local.x, scale.y * local.y, 0};
    return project(engine, side, world, std::string("the ") + sideName(side) + " picture's point");
  });
}

TargetPoint ScriptTargets::uiObject(Engine& engine, const std::string& name) {
  GameObject* o = engine.find(name);
  if (!o) return {false, {}, "no active object named \"" + name + "\""};
  // The canvas has one unit per pixel from the lower-left corner: a UI position is a screen point.
  Vec3 p = o->position();
  Vec2 s{p.x, p.y};
  if (s.x < 0 || s.y < 0 || s.x > static_cast<float>(engine.screenWidth()) || s.y > static_cast<float>(engine.screenHeight()))
    return {false, s, "\"" + name + "\" is not on screen"};
  return {true, s, ""};
}

}  // namespace fark::app
