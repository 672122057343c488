// One button that silences or restores every sound at once, stored like the other switches so
// a player who turned everything off is not greeted by music on the next run. The silence
// itself (the listener volume) outlives the scenes while each scene builds its own button, so
// the button reads the state from the listener whenever it is shown rather than keeping its own.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace fark {
class Engine;
}

namespace fark::game {

class MuteButton : public Behaviour<MuteButton> {
 public:
  static const char* kindName() { return "MuteButton"; }
  const char* className() const override { return "MuteButton"; }

  // Shown while everything is silenced.
  Ref<GameObject> mutedIcon;

  void onCreate() override;
  void onEnable() override;
  void onFirstFrame() override;
  void toggleMute();
  // Whether everything is silenced now.
  bool muted() const;
  // Silences or restores everything, stores it and tells the switches.
  static void setAllMuted(Engine& engine, bool silence);
  // The stored Mute All applied to the listener, as a run starts.
  static void applyStored(Engine& engine);

 private:
  void showState();
};

}  // namespace fark::game
