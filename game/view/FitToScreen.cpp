/*
 * Stretches a background object's rect to the screen size, read afresh on the first frame rather
 * than taken from the constructor's stored width and height.
 */
#include "game/view/FitToScreen.h"

#include "platform/Engine.h"
#include "platform/ui/Image.h"

namespace fark::game {

FitToScreen::FitToScreen() {
  if (Engine* e = Engine::currentOrNull()) {
    width = static_cast<float>(e->screenWidth());
    height = static_cast<float>(e->screenHeight());
  }
}

void FitToScreen::onFirstFrame() {
  if (!isBackground) return;
  // Whatever goes wrong here leaves the background as the scene made it.
  try {
    rect = &gameObject();
    Engine& e = engine();
    float W = static_cast<float>(e.screenWidth()), H = static_cast<float>(e.screenHeight());
    rect->setSize({W, H});
    // Under a parent without a rect the place is half the screen, (540, 960) at 1080 by 1920;
    // otherwise the position stays.
    if (GameObject* parent = rect->parent(); parent && !parent->hasRect()) rect->setLocalPosition({W / 2, H / 2, 0});
    if (Image* img = rect->get<Image>()) {
      img->preserveAspect = false;
      img->coversRect = true;
    }
  } catch (...) {
  }
}

}  // namespace fark::game
