// One button that silences or restores every sound at once. Deliberately not stored: a player
// who silenced a noisy moment should not start the next run in silence. The silence itself
// (the listener volume) outlives the scenes while each scene builds its own button, so the
// button reads the state from the listener whenever it is shown rather than keeping its own.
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

  void onEnable() override;
  void onFirstFrame() override;
  void toggleMute();
  // Whether everything is silenced now.
  bool muted() const;

 private:
  void showState();
};

}  // namespace fark::game
