#include "game/view/FitToScreen.h"

#include "platform/Engine.h"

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
    if (height / width / 1.77777f < 0.74f)
      rect->setSize({1080, 1920});
    else
      rect->setSize({static_cast<float>(e.screenWidth()), static_cast<float>(e.screenHeight())});
  } catch (...) {
  }
}

}  // namespace fark::game
