/*
 * Sets up the glow on a button that is already built, then adds its rate() to the button's clicks.
 */
#include "game/scenes/RateButtonKit.h"

#include "game/services/RateButtonGlow.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace fark::game {

RateButtonGlow& addRateButton(GameObject& button) {
  // The result is dropped: the call only insists on an Image before the glow is added.
  button.require<Image>();
  RateButtonGlow& c = button.add<RateButtonGlow>();
  c.approachRate = 1.5f;
  c.palette = {Color::rgba8(255, 214, 90), Color::rgba8(255, 150, 90), Color::rgba8(255, 120, 170),
               Color::rgba8(255, 255, 255)};
  Ref<RateButtonGlow> self(&c);
  button.require<Button>().addClick([self] { self->rate(); });
  return c;
}

}  // namespace fark::game
