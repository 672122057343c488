/*
 * Copies a LevelZoomDef into a Zoom and a DragPan on one new object, both given the same two
 * cameras in the order upper, lower.
 */
#include "game/scenes/LevelZoomKit.h"

#include "game/view/DragPan.h"
#include "game/view/Zoom.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"

namespace fark::game {

GameObject& addLevelZoom(Scene& scene, Camera& upper, Camera& lower, const LevelZoomDef& def) {
  GameObject& obj = scene.create("Zoom");
  auto& z = obj.add<Zoom>();
  z.cameras = {Ref<Camera>(&upper), Ref<Camera>(&lower)};
  z.minSize = def.minSize;
  z.maxSize = def.maxSize;
  // Hints keep their order, since entry 0 has a meaning of its own.
  for (GameObject* t : def.zoomHints) z.zoomHints.emplace_back(t);
  auto& drag = obj.add<DragPan>();
  drag.cam1 = Ref<Camera>(&upper);
  drag.cam2 = Ref<Camera>(&lower);
  drag.groundZ = def.groundZ;
  if (def.upperPicture) drag.picture = &def.upperPicture->require<SpriteRenderer>();
  return obj;
}

}  // namespace fark::game
