// The order in which cameras and canvases draw (and, reversed, take taps).
#pragma once
#include <vector>

namespace fark {

class Engine;
class Camera;
class GameObject;

struct Pass {
  Camera* camera = nullptr;      // a camera pass, or
  GameObject* canvas = nullptr;  // a canvas pass
  int order = 0;
};

// Active cameras and canvases of every loaded scene, lowest order first; ties keep tree order.
std::vector<Pass> collectPasses(Engine& engine);
// True when the object sits inside a canvas (its own UI, not a world object).
bool underCanvas(const GameObject& obj);
// The object's rectangle on the screen (lower-left origin) for UI objects with a rect.
struct Rect uiScreenRect(const GameObject& obj);

}  // namespace fark
