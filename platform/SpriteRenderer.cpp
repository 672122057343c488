/*
 * Scales a sprite's pixels to world units; a mirrored object gives a negative size.
 */
#include "platform/SpriteRenderer.h"

#include "platform/GameObject.h"

namespace fark {

Vec2 SpriteRenderer::worldSize() const {
  if (!sprite) return {};
  Vec3 s = gameObject().lossyScale();
  return {sprite->width() * unitsPerPixel * s.x, sprite->height() * unitsPerPixel * s.y};
}

}  // namespace fark
