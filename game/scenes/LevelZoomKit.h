// Adds Zoom and pan to a level scene: one object carrying `Zoom` and `DragPan` for the two
// picture cameras.
#pragma once
#include <vector>

namespace fark {
class Camera;
class GameObject;
class Scene;
}  // namespace fark

namespace fark::game {

struct LevelZoomDef {
  // Size 5 shows the whole picture; 2 magnifies it 2.5 times. Zooming out past the whole
  // picture would only show the empty world around it.
  float minSize = 2;
  float maxSize = 5;
  float groundZ = 0;                   // the pictures' plane
  std::vector<GameObject*> zoomHints;  // entry 0 is shown when the Zoom comes on
  // The upper picture (with its sprite): the pan never shows past its edges. Without one the
  // pan keeps to its bounds only.
  GameObject* upperPicture = nullptr;
};

// `upper` is the camera held inside the pan bounds; `lower` follows it.
GameObject& addLevelZoom(Scene& scene, Camera& upper, Camera& lower, const LevelZoomDef& def = {});

}  // namespace fark::game
