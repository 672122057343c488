#include "platform/ui/Button.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace fark {

void Button::click() {
  if (!isActiveAndEnabled()) return;
  // Copy: an action may replace the button's actions (a level button moved to another level).
  if (!interactable) {
    auto refused = onRefusedClick;
    for (auto& fn : refused) engine().guard(("refused click on \"" + gameObject().name() + "\"").c_str(), fn);
    return;
  }
  auto actions = onClick;
  if (const auto& hook = engine().buttonPressHook()) engine().guard("button press hook", [&] { hook(*this); });
  for (auto& fn : actions) engine().guard(("click on \"" + gameObject().name() + "\"").c_str(), fn);
}

}  // namespace fark
