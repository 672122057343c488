// A tap target with click actions. On the canvas it is hit through its rect; on a world object
// (a difference area, a picture) through the cameras that draw the object's layer.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace fark {

class Button : public Behaviour<Button> {
 public:
  static const char* kindName() { return "Button"; }
  const char* className() const override { return "Button"; }

  bool interactable = true;
  // Click actions run in order; a failing one is logged and the next still runs.
  std::vector<std::function<void()>> onClick;
  void addClick(std::function<void()> fn) { onClick.push_back(std::move(fn)); }
  void setClick(std::function<void()> fn) {
    onClick.clear();
    onClick.push_back(std::move(fn));
  }
  // Run instead of the click actions when a tap lands while the button is not interactable,
  // so a game can say why nothing happens.
  std::vector<std::function<void()>> onRefusedClick;
  // Runs the click actions as a tap would (tests and the script player use this too).
  void click();
  // Dims the object's Image while not interactable, as players expect of a disabled button.
  bool dimWhenDisabled = true;
};

}  // namespace fark
