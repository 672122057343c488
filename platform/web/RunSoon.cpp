#include "platform/RunSoon.h"

#include <emscripten.h>

#include <memory>

#include "platform/Log.h"

namespace fark {

void runSoon(std::function<void()> fn) {
  auto* held = new std::function<void()>(std::move(fn));
  // A zero timeout runs after the current task: the browser draws and takes input in between.
  emscripten_async_call(
      [](void* arg) {
        std::unique_ptr<std::function<void()>> job(static_cast<std::function<void()>*>(arg));
        try {
          (*job)();
        } catch (const std::exception& e) {
          log::error(std::string("background work failed: ") + e.what());
        }
      },
      held, 0);
}

}  // namespace fark
