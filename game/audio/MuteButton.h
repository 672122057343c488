// One button that silences or restores every sound at once. Deliberately not stored: a player
// who silenced a noisy moment should not start the next run in silence.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace fark::game {

class MuteButton : public Behaviour<MuteButton> {
 public:
  static const char* kindName() { return "MuteButton"; }
  const char* className() const override { return "MuteButton"; }

  // Shown while everything is silenced.
  Ref<GameObject> mutedIcon;

  void toggleMute();
};

}  // namespace fark::game
