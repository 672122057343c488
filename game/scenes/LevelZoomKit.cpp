#include "game/scenes/LevelZoomKit.h"

#include "platform/Camera.h"
#include "platform/Scene.h"
#include "game/view/dragcamera.h"
#include "game/view/zoom.h"

namespace fark::game {

GameObject& addLevelZoom(Scene& scene, Camera& upper, Camera& lower, const LevelZoomDef& def) {
  GameObject& obj = scene.create("Zoom");
  auto& z = obj.add<zoom>();
  z.cameras = {Ref<Camera>(&upper), Ref<Camera>(&lower)};
  z.zoommin = def.zoommin;
  z.zoommax = def.zoommax;
  for (GameObject* t : def.zoomHints) z.zoomHints.emplace_back(t);
  auto& drag = obj.add<dragcamera>();
  drag.cam1 = Ref<Camera>(&upper);
  drag.cam2 = Ref<Camera>(&lower);
  drag.groundZ = def.groundZ;
  return obj;
}

}  // namespace fark::game
