// "Show me" after time ran out: the lose menu goes up, every difference the player did not find
// gets a pulsing ring in both pictures (in a colour the found rings never have), and a tap
// anywhere (or the back key) takes the rings away and brings the lose menu back.
#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace fark::game {

class MissedReveal : public Behaviour<MissedReveal> {
 public:
  static const char* kindName() { return "MissedReveal"; }
  const char* className() const override { return "MissedReveal"; }
  static constexpr const char* kTraceEvent = "reveal";

  static Ref<MissedReveal> instance;

  // Per difference, in the counter's order: its found marker in the upper picture (shown once
  // found) and its missed rings, one in each picture (inactive until revealed; each a child of
  // its difference area, sized to it here).
  std::vector<Ref<GameObject>> foundMarkers;
  std::vector<Ref<GameObject>> upperRings;
  std::vector<Ref<GameObject>> lowerRings;
  // A full-screen, touch-catching layer that is up while the rings show.
  Ref<GameObject> catcher;
  // Taking the lose menu up for the pictures, and bringing it down again.
  std::function<void()> takeMenuUp;
  std::function<void()> bringMenuDown;

  float pulseSeconds = 0.9f;  // one beat of the rings
  float pulseGrowth = 0.12f;  // how much larger a ring grows at its beat's peak

  void onCreate() override;
  void onFrame() override;

  void reveal();
  void hide();
  bool isShowing() const { return showing_; }
  // Difference numbers, from 1, of the differences not found yet.
  std::vector<int> missed() const;

 private:
  void fit(GameObject& ring) const;
  void pulse(GameObject& ring, float k) const;
  bool showing_ = false;
  double shownAt_ = 0;
};

}  // namespace fark::game
