// Dresses a level button once it shows its level: the lock icon goes (every level can be
// played), the picture is shown untinted and a won level's border takes the won colour.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Image.h"

namespace fark::game {

class LevelButtonBorder : public Behaviour<LevelButtonBorder> {
 public:
  static const char* kindName() { return "LevelButtonBorder"; }
  const char* className() const override { return "LevelButtonBorder"; }

  Ref<GameObject> lockIcon;  // the lock icon
  Ref<Image> levelBorder;
  Color passedColor;
  bool passed = false;

  void onFirstFrame() override;
  void onEnable() override;
  void remap(const CloneMap& map) override;

  Routine showUnlocked();
};

}  // namespace fark::game
