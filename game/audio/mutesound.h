// One button that silences or restores every sound at once. Deliberately not stored: a player
// who silenced a noisy moment should not start the next run in silence.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace fark::game {

class mutesound : public Behaviour<mutesound> {
 public:
  static const char* kindName() { return "mutesound"; }
  const char* className() const override { return "mutesound"; }

  // Shown while everything is silenced.
  Ref<GameObject> muteeffect;

  void mutethesound();
};

}  // namespace fark::game
