// The renderer a headless run draws with when it must write a screenshot.
#pragma once
#include <memory>

namespace fark {
class Renderer;
}

namespace fark::app {

// An offscreen renderer of the screen's size, or nullptr when this build has none.
std::shared_ptr<Renderer> makeScreenshotRenderer(int width, int height);

}  // namespace fark::app
