// Shows a level button's best stars. The button's name is its level number.
#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace fark::game {

class LevelButtonStars : public Behaviour<LevelButtonStars> {
 public:
  static const char* kindName() { return "LevelButtonStars"; }
  const char* className() const override { return "LevelButtonStars"; }

  std::vector<Ref<GameObject>> stars;  // the star icons, in order

  void onEnable() override;
  void onFirstFrame() override;
  void remap(const CloneMap& map) override;

  // A count beyond the icons (or a missing icon) ends the call quietly where it fails.
  void showStars();
};

}  // namespace fark::game
