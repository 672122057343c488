#include "game/scenes/RateButtonKit.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "game/services/colorAlpha.h"

namespace fark::game {

colorAlpha& addRateButton(GameObject& button) {
  button.require<Image>();
  colorAlpha& c = button.add<colorAlpha>();
  c.lerptime = 1.5f;
  c.myColor = {Color::rgba8(255, 214, 90), Color::rgba8(255, 150, 90), Color::rgba8(255, 120, 170),
               Color::rgba8(255, 255, 255)};
  Ref<colorAlpha> self(&c);
  button.require<Button>().addClick([self] { self->rate(); });
  return c;
}

}  // namespace fark::game
