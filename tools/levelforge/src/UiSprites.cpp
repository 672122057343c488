#include "Manifest.h"

namespace forge {
const std::vector<SpriteSpec>& uiSprites() {
    static const std::vector<SpriteSpec> s;
    return s;
}
}  // namespace forge
