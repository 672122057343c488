/*
 * Makes a software renderer of the given size, held by shared pointer.
 */
#include "app/ScreenshotRenderer.h"

#include "platform/sdl/SdlBackend.h"

namespace fark::app {

std::shared_ptr<Renderer> makeScreenshotRenderer(int width, int height) {
  return std::shared_ptr<Renderer>(makeSoftwareRenderer(width, height));
}

}  // namespace fark::app
