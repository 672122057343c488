// The clock's last seconds seen as well as heard: from 00:15 the time label turns red and
// beats, so a player with the sound off is warned too. It listens to the clock's warning and
// goes back to its own look with a new attempt or a win.
#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ui/Text.h"

namespace fark::game {

class ClockAlarmLook : public Behaviour<ClockAlarmLook> {
 public:
  static const char* kindName() { return "ClockAlarmLook"; }
  const char* className() const override { return "ClockAlarmLook"; }

  static constexpr int kFromSeconds = 15;

  Ref<Text> label;       // the time label
  Color alarmColor{0.93f, 0.28f, 0.38f, 1};
  float beatSeconds = 1;  // one swell a clock tick
  float beatGrowth = 0.12f;

  void onCreate() override;
  void onFrame() override;

  bool red() const { return red_; }
  bool beating() const { return beating_; }

 private:
  void look(bool red, bool beating);
  Color ownColor_{};
  Vec3 ownScale_{};
  bool red_ = false, beating_ = false, known_ = false;
  double beatFrom_ = 0;
};

}  // namespace fark::game
