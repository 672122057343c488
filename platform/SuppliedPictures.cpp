// Pictures handed over in memory. They live in the same cache as decoded files, so everything
// that waits for a picture (a scene's loading bar, loadSprite) treats them alike; like any
// picture, one that nothing holds any more is let go by trim().
#include "platform/Resources.h"

namespace fark {

void Resources::supply(const std::string& path, std::shared_future<SpritePtr> picture) {
  std::lock_guard lock(mu_);
  cache_[path] = std::move(picture);
  // Whatever was decoding under this name is no longer what the name means.
  dropWhenDecoded_.erase(path);
}

}  // namespace fark
